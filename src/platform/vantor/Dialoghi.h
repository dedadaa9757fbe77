#pragma once
// Message dialogs, questions and file choosers as engine code reaches them.
// The program installs the Qt implementation at start; tests install
// TDialoghiScriptati, which answers as the test says and records what was
// shown.
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor {

enum class TTipoMessaggio { Informazione, Avviso, Errore, Domanda };
enum class TRisposta { Si, No, Annulla, Ok };

// Filter of a file chooser: "Archivi Movra (*.mvq)" style description and
// the patterns it lists.
struct TFiltroFile {
    std::string descrizione;
    std::vector<std::string> modelli; // "*.mvq"
};

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // ShowMessage / MessageDlg with an OK button.
    virtual void Messaggio(const std::string& testo, TTipoMessaggio tipo = TTipoMessaggio::Informazione) = 0;
    // A question with "Sì" and "No", and "Annulla" when asked.
    virtual TRisposta Domanda(const std::string& testo, bool conAnnulla = false) = 0;
    // InputBox: the text typed, or nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& titolo, const std::string& richiesta,
                                                const std::string& predefinito) = 0;
    virtual std::optional<std::filesystem::path> ScegliFileDaAprire(const std::string& titolo,
                                                                    const std::vector<TFiltroFile>& filtri,
                                                                    const std::filesystem::path& iniziale) = 0;
    virtual std::optional<std::filesystem::path> ScegliFileDaSalvare(const std::string& titolo,
                                                                     const std::vector<TFiltroFile>& filtri,
                                                                     const std::filesystem::path& iniziale) = 0;
    virtual std::optional<std::filesystem::path> ScegliCartella(const std::string& titolo,
                                                                const std::filesystem::path& iniziale) = 0;
};

// The dialogs in use. Before anything is installed, a scripted instance that
// answers "No"/cancel to everything stands in, so engine code never blocks.
Dialoghi& dialoghi();
// Installs d and returns the previous implementation.
std::unique_ptr<Dialoghi> InstallaDialoghi(std::unique_ptr<Dialoghi> d);

// Scripted dialogs for tests and for runs without a window.
class TDialoghiScriptati : public Dialoghi {
public:
    struct Mostrato {
        TTipoMessaggio tipo;
        std::string testo;
    };

    void Messaggio(const std::string& testo, TTipoMessaggio tipo) override;
    TRisposta Domanda(const std::string& testo, bool conAnnulla) override;
    std::optional<std::string> InputBox(const std::string& titolo, const std::string& richiesta,
                                        const std::string& predefinito) override;
    std::optional<std::filesystem::path> ScegliFileDaAprire(const std::string& titolo,
                                                            const std::vector<TFiltroFile>& filtri,
                                                            const std::filesystem::path& iniziale) override;
    std::optional<std::filesystem::path> ScegliFileDaSalvare(const std::string& titolo,
                                                             const std::vector<TFiltroFile>& filtri,
                                                             const std::filesystem::path& iniziale) override;
    std::optional<std::filesystem::path> ScegliCartella(const std::string& titolo,
                                                        const std::filesystem::path& iniziale) override;

    // Answers given in order; when a queue is empty the answer is No / cancel.
    std::deque<TRisposta> risposte;
    std::deque<std::optional<std::string>> testi;
    std::deque<std::optional<std::filesystem::path>> file;

    // What was shown, in order (messages and questions).
    std::vector<Mostrato> mostrati;
    bool HaMostrato(const std::string& parte) const;
};

} // namespace vantor

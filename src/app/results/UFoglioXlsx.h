#pragma once
// ".xlsx" workbooks of the program's force tables: sheets of numbers and
// texts with column widths, merged ranges, number formats, thin borders,
// solid fills and centred cells, built in memory and written in one go
// through libxlsxwriter. Reading workbooks is libzip and pugixml's job.
#include <cstdint>
#include <filesystem>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace app {

// How a cell looks. Colours are RGB (0xRRGGBB); a border side is drawn thin.
struct TStileXlsx {
    uint32_t Sfondo = 0;         // 0 none, else a solid fill of this colour
    bool Sfondato = false;       // the fill is set (black is a colour too)
    bool BordoSx = false, BordoDx = false, BordoSu = false, BordoGiu = false;
    std::string Formato;         // number format ("###0.00"); empty: general
    bool Centrato = false;
    auto Chiave() const
    {
        return std::tuple(Sfondato, Sfondato ? Sfondo : 0u, BordoSx, BordoDx, BordoSu, BordoGiu, Formato, Centrato);
    }
};

class TFoglioXlsx {
public:
    explicit TFoglioXlsx(std::string nome) : Nome(std::move(nome)) {}
    std::string Nome;
    // Rows and columns from 1.
    void Numero(int riga, int colonna, double v);
    void Testo(int riga, int colonna, const std::string& t);
    // The look of a cell (written or not), merged with what it had: fills,
    // formats and centring replace, borders add.
    void Stile(int riga, int colonna, const TStileXlsx& s);
    void Unisci(int riga1, int colonna1, int riga2, int colonna2);
    // Width of a column in characters of the default font.
    void Larghezza(int colonna, double caratteri);

    using TValore = std::variant<std::monostate, double, std::string>;
    struct TCella {
        TValore Valore;
        TStileXlsx Stile;
        bool ConStile = false;
    };
    const std::map<std::pair<int, int>, TCella>& Celle() const { return celle_; }
    const std::vector<std::array<int, 4>>& Unioni() const { return unioni_; }
    const std::map<int, double>& Larghezze() const { return larghezze_; }

private:
    std::map<std::pair<int, int>, TCella> celle_; // (row, column)
    std::vector<std::array<int, 4>> unioni_;
    std::map<int, double> larghezze_;
};

class TCartellaXlsx {
public:
    // A new sheet at the end; its name must be 1 to 31 characters without
    // : \ / ? * [ ] and not already used (else vantor::EMovra).
    TFoglioXlsx& Aggiungi(const std::string& nome);
    std::vector<TFoglioXlsx>& Fogli() { return fogli_; }
    const std::vector<TFoglioXlsx>& Fogli() const { return fogli_; }
    // Writes the workbook to a partial file beside `file` and renames it
    // over `file`: a workbook that cannot be written leaves no half file
    // (and an older `file` as it was). A workbook without sheets gets one
    // empty sheet "Foglio 1". Throws vantor::EErroreIO with an Italian text.
    void Salva(const std::filesystem::path& file) const;

private:
    std::vector<TFoglioXlsx> fogli_;
};

// "A1"-style reference of a cell (rows and columns from 1).
std::string RiferimentoXlsx(int riga, int colonna);

} // namespace app

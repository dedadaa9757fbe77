#pragma once
// The snow-load calculator without its window: the state of the window
// (file name, modified and calculated flags), the reading of its inputs into
// the snow record with their checks, which inputs each roof shape uses, the
// calculation per code and shape, and the report.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modules/neve/UFileNeve.h"

namespace neve {

// The numeric inputs of the window.
enum class TCampoNeve { Quota, CoeffTermico, PeriodoRitorno, Alfa1, Alfa2, H, L, D, B1, B2, HParapetto, Conta };
constexpr int NumCampiNeve = static_cast<int>(TCampoNeve::Conta);
std::string NomeCampoNeve(TCampoNeve c, uint8_t normativa, int forma);
std::string UnitaCampoNeve(TCampoNeve c);

// What the window shows: the texts of the numeric inputs and the choices.
struct TMascheraNeve {
    int Normativa = 3;          // 1..3
    int Forma = 1;              // 1..8 (the shape list of the code's panel)
    int TipoNeve = 0;           // 0..4: "Neve fresca" .. "Umida"
    int Esposizione = 2;        // 1..3
    bool NeveImpedita = false;
    std::array<std::string, NumCampiNeve> Testi;
    std::string& T(TCampoNeve c) { return Testi[static_cast<int>(c)]; }
    const std::string& T(TCampoNeve c) const { return Testi[static_cast<int>(c)]; }
};

extern const char* const CaptionNormative[3];
extern const char* const FormeDM96[8];
extern const char* const FormeNTC[8];
extern const char* const TipiNeve[5];
extern const float PesiNeve[5];
extern const char* const Esposizioni[3];

// Zone captions and texts of the code's map.
std::string CaptionZona(uint8_t normativa, int zona);
std::string TestoZona(uint8_t normativa, int zona);
// The zone painted in a pixel colour of the code's map; 0 (codes 1, 2) or
// -1 (code 3) for no zone.
int ZonaDaColore(uint8_t normativa, uint8_t r, uint8_t g, uint8_t b);

// Which inputs the shape uses and whether the snow kinds are offered.
struct TAbilitazioniNeve {
    std::array<bool, NumCampiNeve> campo{};
    bool tipiNeve = false, neveImpedita = false, periodoSoloLettura = false;
    std::string descrizioneH = "Altezza copertura";
};
TAbilitazioniNeve AggiornaControlli(uint8_t normativa, int forma);

inline constexpr const char* MsgNeve2005NonDisponibile =
    "Il calcolo con la normativa N.T.C. - D.M. 14/09/2005 non è disponibile in questa versione: scegliere un'altra "
    "normativa.";

class TCalcolatoreNeve {
public:
    TCalcolatoreNeve();

    TNeve Neve;
    std::filesystem::path NomeFileNeve = "Nuovo.nev";
    bool Modificato = false, Calcolato = false;
    int NumErrori = 0;

    bool Nuovo() const { return NomeFileNeve == "Nuovo.nev"; }
    void NuovoDati();
    // The record shown in the window (lengths in cm).
    TMascheraNeve MostraDati() const;
    // Reads the window into the record; returns the Italian message of each
    // field refused (its name and range); the refused fields keep the
    // record's last valid value.
    std::vector<std::string> LeggiDatiForm(const TMascheraNeve& m);
    // The code selector: a new code resets the zone.
    void CambiaNormativa(int normativa);

    // "Effettua il calcolo": an empty result when the loads were computed,
    // otherwise the message shown to the user.
    std::optional<std::string> Calcola(const TMascheraNeve& m);

    // File commands. `Apri` on a damaged file leaves the defaults and returns
    // the Italian error; `Salva` writes through a temporary file.
    std::optional<std::string> Apri(const std::filesystem::path& file);
    void Salva(const std::filesystem::path& file);

    // The calculation report beside the file (name + ".rtf"); returns its path.
    std::filesystem::path Relazione() const;

    // The results of the selected shape: caption, value and unit; none for
    // the code of 2005, which is not computed.
    struct TRisultato {
        std::string nome;
        float valore;
        std::string unita;
    };
    std::vector<TRisultato> Risultati() const;

private:
    void CalcolaDM96();
    void CalcolaNTC2008();
};

// The 1996 loads of each roof shape (lengths of the record in m).
void CalcolaDM96Falda(TNeve& n);
void CalcolaDM96DueFalde(TNeve& n);
void CalcolaDM96PiuFalde(TNeve& n);
void CalcolaDM96Cilindrica(TNeve& n);
void CalcolaDM96Discontinuita(TNeve& n);
void CalcolaDM96Parete(TNeve& n);
void CalcolaDM96Sporgente(TNeve& n);
void CalcolaDM96Paraneve(TNeve& n);

// Writes the snow report into the open RTF document.
void RelDiCalcNeve(const TNeve& n);

} // namespace neve

#pragma once
// The options of the formwork plans: which elements the plan imports and how
// it labels them, kept in "Carpenterie.dat" of the user's settings folder,
// and the print scale that sets the size of every text and dimension.
#include <cstdint>
#include <filesystem>
#include <string>

namespace drawings::carpenterie {

// Type of balcony hook of the options (the values of the balcony windows).
enum TTipoAggancioBalconeTrave : uint8_t { Aggancio_Trave = 0, Aggancio_Solaio = 1 };

#pragma pack(push, 1)
struct TCarpentOpz_Dati {
    int32_t Versione = 6;
    uint8_t Pil_Sez = 0;   // columns labelled by 0 number, 1 dimensions
    bool Tra_Num = true;
    uint8_t Tra_Sez = 0;   // beams labelled by 0 section number, 1 dimensions
    bool Tra_Luce = false;
    bool Bal_Sch = true;
    bool Bal_Sch_Max = true;
    bool Bal_Pig = true;
    bool Sol_Sch = true;
    bool Sol_Pig = true;
    bool Sez_Usate = true;
    uint8_t TipoAggancioBAlcone = Aggancio_Trave;
    uint8_t TipoQuotePerimetro = 0; // 0 every marked grid line, 1 perimeter beams
    bool Genera_Solai_Blocco = true;
    bool Genera_Balconi_Blocco = true;
    bool Bal_Soloferri = false;
    bool Bal_Simbolo = false;
    bool Sol_Soloferri = false;
    bool Sol_Simbolo = false;
    bool Pla_Sch = true;
    bool Pla_FerriInMaglia = true;
    bool Tra_Forma = true;
    bool Pali_Schema = false;
    bool Pali_Schema_LinRif = false;
    bool Pali_Schema_TabCoor = false;
    bool operator==(const TCarpentOpz_Dati&) const = default;
};
#pragma pack(pop)
static_assert(sizeof(TCarpentOpz_Dati) == 28);

struct TCarpentOpz {
    static constexpr int32_t VersioneCorrente = 6;
    TCarpentOpz_Dati Opz;

    void OpzioniPredefinite() { Opz = TCarpentOpz_Dati{}; }
    // A missing file, or one of version 2 or less, gives the defaults; the
    // options a stored version lacks take their defaults; the record comes
    // back as version 6. A file shorter than its version needs: EMovra.
    void LeggeDaFile(const std::filesystem::path& NomeFile);
    // Writes the record in file order for its own version (6: 28 bytes);
    // a failure: EMovra with the file's name.
    void SalvaSuFile(const std::filesystem::path& NomeFile) const;
    bool operator==(const TCarpentOpz&) const = default;
};

// The options file of the plans in a settings folder.
inline constexpr const char* NomeFileOpzioniCarpenterie = "Carpenterie.dat";

// The print scale of the plan: the factor of the scale, of every text and
// dimension height (IncrIngTxt) and of section drawings.
struct TScalaStampa {
    std::string ScalaDiStampa = "1:50";
    float FattScala = 50, IncrIngTxt = 1.0f, IncrSezioni = 2.5f;
    // "1:20", "1:50", "1:100"; any other text leaves the factors as they are.
    void Imposta(const std::string& scala);
};

} // namespace drawings::carpenterie

#pragma once
// The form data of the Lazio annex "ALLEGATO B": what the engineer types in
// the annex window and the model does not hold, kept field by field in the
// working file ".sitas" (5092 bytes; the older 5077-byte form lacks the first
// two fields). Texts are UTF-8 here and Windows-1252 short strings on disk.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace sitas {

struct TDatiSITAS {
    int32_t Versione = 1;
    std::string NumeroRegolamento;          // string[10]
    std::string DataRegolamento;            // string[50]
    std::string Comune;                     // string[200]
    std::string Municipio;                  // string[100]
    std::string SottoZona;                  // string[2]
    std::string CaricoNeve, CaricoVento, AzioneTermica;   // string[10], daN/m²
    std::string CarichiEccezionali;         // string[255]
    std::string PaginaCombinazioniSLE, PaginaCombinazioniSLV; // string[50]
    bool SezioneStratigrafica = false;
    bool IndaginiCertificate = false;
    bool ProveSottosuolo = false;
    bool IndaginiGeotecniche = false;
    bool IndaginiGeofisicheDirette = false;
    bool IndaginiGeofisicheIndirette = false;
    std::string Vs30, NSPT30, CuNonDrenata, RapportoAltezze; // string[10]
    int32_t NumCampateX = 0, NumCampateY = 0;
    std::string PaginaGerarchiaCA, PaginaGerarchiaAcciaio, PaginaGerarchiaMuratura; // string[10]
    std::string QuotaZeroSismico;           // string[50]
    bool CopertureSpingenti = false;
    std::string PaginaVerificheSLD, PaginaVerificheSLV, PaginaVerificheSLC; // string[10]
    bool ProvvedimentiTamponature = false;
    std::string TestoTamponature;           // string[255]
    std::string PaginaStruttureSecondarie;  // string[10]
    uint8_t Riservato1 = 0;
    uint8_t UnitaStrutturaleNo = 0;         // non-zero: the annex ticks "NO" of the structural unit
    uint8_t LivelloConoscenza = 0;          // 1 LC1, 2 LC2, 3 LC3, 4 none selected
    uint8_t VoceConoscenza = 0;             // 0, 1, 2: the knowledge tick; 4 with no level
    bool CarichiVerticaliAntePositiva = false;
    bool CarichiVerticaliPostPositiva = false;
    std::string PGAAnteOperam, PGAPostOperam;                 // string[10]
    std::string RaffrontoAntePost1, RaffrontoAntePost2;       // string[255]
    std::string GiustificazioneQ;           // string[255]
    std::string Riservato2;                 // string[10]
    bool ConfigurazioneDeformate = false;
    bool RappresentazioneSollecitazioni = false;
    bool ConfrontiEffettuati = false;
    std::string TestoConfronti;             // string[255]
    bool ControlliSvolti = false;
    std::array<std::string, 3> TestoControlli;
    bool IllustrazioneEsiti = false;
    std::array<std::string, 3> TestoIllustrazione;
    bool Comparazione = false;
    std::array<std::string, 2> TestoComparazione;
    bool Giudizio = false;
    std::array<std::string, 3> TestoGiudizio;

    bool operator==(const TDatiSITAS&) const = default;
};

// Bytes of the record on disk, now and in the older form.
inline constexpr std::size_t DimensioneFileSITAS = 5092;
inline constexpr std::size_t DimensioneFileSITASVecchio = 5077;
inline constexpr int32_t VersioneFileSITAS = 1;

// Every field at its default: the texts still to be filled hold their
// dotted placeholders, which the annex prints unchanged.
void DatiSITASPredefiniti(TDatiSITAS& d);
TDatiSITAS DatiSITASPredefiniti();

// Reads base + ".sitas" into d. No file: the defaults. An older 5077-byte
// file: its fields, with Versione 0 and the regulation number at its
// default. A file of any other size, or of a version this program does not
// know, is refused with EFileDanneggiato (EVersioneFile for a newer one)
// and d is left as it was.
void LeggiFileSITAS(TDatiSITAS& d, const std::filesystem::path& base);
// Writes base + ".sitas" (Versione set to 1) beside the target and renames
// it over it, so that a failed write leaves the old file whole.
void ScriviFileSITAS(TDatiSITAS& d, const std::filesystem::path& base);

// The file of a base name: base + ".sitas".
std::filesystem::path FileSITAS(const std::filesystem::path& base);

// The unit-level record the window and the annex writer share.
TDatiSITAS& DatiSITAS();

} // namespace sitas

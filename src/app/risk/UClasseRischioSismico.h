#pragma once
// The data of the seismic risk class of the project (the SismaBonus
// classification) and its two working files: the binary base +
// ".SismaBonus_raw" (version 3) that the risk-class window reads back, and
// the key-and-value text base + ".SismaBonus_txt" for the companion
// risk-class program. The main window fills the data after a calculation
// (AssegnaDatiClasseRischio) from the general data and the results.
//
// PGA and ag in g, return periods in years, soil stresses daN/cm², lengths
// m, stiffnesses as the floor data give them.
#include <cstdint>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace femprep {
struct TDatiPianiCalcolo;
}
namespace corlin {
struct TSefInput;
}

namespace movra {

enum class TTipologiaStrutturale : uint8_t {
    Non_Definita,
    Pietra_grezza,
    Mattoni_terra_cruda,
    Pietra_sbozzata,
    Mattoni_pietra_lavorata,
    Pietra_massiccia_monumentali,
    Mattoni_solai_elevata_rigidezza,
    Armata_confinata,
};
enum class TZona : uint8_t { Zona1, Zona2, Zona3, Zona4 };

// -1000 marks a combination family that was not computed.
inline constexpr double TensioneNonCalcolata = -1000;

struct TTensTerrAsteFond {
    int32_t Id = 0;
    double X = 0;
    double Slu_A1 = TensioneNonCalcolata, Slu_A2 = TensioneNonCalcolata, Slv_A1 = TensioneNonCalcolata,
           Slv_A2 = TensioneNonCalcolata, Sld = TensioneNonCalcolata, Sle_car = TensioneNonCalcolata,
           Sle_fre = TensioneNonCalcolata, Sle_qp = TensioneNonCalcolata;
    bool operator==(const TTensTerrAsteFond&) const = default;
};
struct TTensTerrPiastraFond {
    int32_t Id = 0;
    double Slu_A1 = TensioneNonCalcolata, Slu_A2 = TensioneNonCalcolata, Slv_A1 = TensioneNonCalcolata,
           Slv_A2 = TensioneNonCalcolata, Sld = TensioneNonCalcolata, Sle_car = TensioneNonCalcolata,
           Sle_fre = TensioneNonCalcolata, Sle_qp = TensioneNonCalcolata;
    bool operator==(const TTensTerrPiastraFond&) const = default;
};
struct TImpalcatiDimensioni {
    int32_t Imp = 0;
    double Dx = 0, Dy = 0;
    bool operator==(const TImpalcatiDimensioni&) const = default;
};
struct TImpalcatiRigidezze {
    int32_t Imp = 0;
    std::string Caso = "-";
    double Mx = 0, My = 0, Rx = 0, Ry = 0, Kx = 0, Ky = 0, Krz = 0;
    bool operator==(const TImpalcatiRigidezze&) const = default;
};
struct TImpalcatiSpostamenti {
    int32_t Imp = 0;
    double H = 0, Dx = 0, Dy = 0;
    bool operator==(const TImpalcatiSpostamenti&) const = default;
};
struct TAzioneSismica {
    int32_t Imp = 0;
    std::string Caso;
    double Sx = 0, Sy = 0;
    bool operator==(const TAzioneSismica&) const = default;
};

// Version of both files.
inline constexpr int32_t VersioneClasseSismaBonus = 3;
inline constexpr const char* SuffissoSismaBonusRaw = ".SismaBonus_raw";
inline constexpr const char* SuffissoSismaBonusTxt = ".SismaBonus_txt";

class TClasseSismaBonus {
public:
    bool MetodoConvenzionaleAttivo = false, MetodoSemplificatoAttivo = false;
    double pgaSLV_D = 0, pgaSLD_D = 0, pgaSLC_D = 0, pgaSLO_D = 0;
    double pgaSLV_C = 0, pgaSLD_C = 0, pgaSLC_C = 0, pgaSLO_C = 0;
    double ag_SLV = 0, ag_SLD = 0, ag_SLC = 0, ag_SLO = 0;
    int32_t Tr_SLV = 0, Tr_SLD = 0, Tr_SLC = 0, Tr_SLO = 0;
    bool SLC = false, SLO = false;
    TTipologiaStrutturale matMur = TTipologiaStrutturale::Non_Definita;
    TZona zona = TZona::Zona1;
    bool PGAMur = false;
    double PGA_SLV_MecLoc = 0, PGA_SLV_push = 0, PGA_FuoriPiano = 0;
    std::string Comune, Provincia, Tecnico_Nome, Tecnico_Titolo; // UTF-8 here, 8-bit in the files
    int32_t SuoloFondazione = 0, CategoriaTopografica = 0, ClasseUso = 0, TipoCostruzione = 0, VN = 0;
    double SS_Slv = 0, SS_Slc = 0, SS_Sld = 0, SS_Slo = 0;
    std::string Descrizione;
    double Lon_Wgs84 = 0, Lat_Wgs84 = 0;
    std::vector<TTensTerrAsteFond> TensTerrAsteFond;
    std::vector<TTensTerrPiastraFond> TensTerrPiastreFond;
    std::vector<TImpalcatiDimensioni> ImpalcatiDimensioni;
    std::vector<TImpalcatiRigidezze> ImpalcatiRigidezze;
    std::vector<TImpalcatiSpostamenti> ImpalcatiSpostamenti;
    std::vector<TAzioneSismica> AzioniSismiche;

    // base + ".SismaBonus_raw", version 3 (the tables are not stored).
    void SalvaFile(const std::string& base) const;
    // Reads base + ".SismaBonus_raw" of any version; a missing, short or
    // damaged file raises an Italian EMovra and leaves the object as it was.
    void LeggeFile(const std::string& base);
    // base + ".SismaBonus_txt": CR LF lines in the 8-bit code page.
    void EsportaFile(const std::string& base) const;
    // The text of the export (UTF-8, CR LF lines).
    std::string TestoEsportazione() const;
};

// Fills the risk-class data of a model designed anew or assessed by its
// PGA from its general data and the floor data of its last linear
// calculation, and writes both files beside `base`. Demand equals ag; the
// PGA capacities of a linear assessment come from its PGA run (base +
// ".calcolazionePGA"), those of a pushover assessment from the governing
// analyses of the pushover results stored with the calculation (base +
// ".calcolazione"): ζE = PGA,C / PGA,D of each limit state times ag.
// Nothing is written, and false returned, when the model has no current
// linear results.
bool AssegnaDatiClasseRischio(const nubrel::TInputMovra& modello, const corlin::TSefInput* sef,
                              const femprep::TDatiPianiCalcolo* piani, const std::string& base);

// After a calculation that succeeded (linear, or linear and pushover): the
// risk-class data from the results in `nomeCalcolo` and the solver input
// `sef` of the calculation (its floors' centres and stiffnesses; null:
// none), as AssegnaDatiClasseRischio. False, nothing written, when the
// result file is not a current calculation.
bool AggiornaClasseRischioCalcolo(const nubrel::TInputMovra& modello, const std::string& nomeCalcolo,
                                  const corlin::TSefInput* sef, const std::string& base);

} // namespace movra

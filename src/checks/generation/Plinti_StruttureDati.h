#pragma once
// Records of plinths and piles shared by the pile capacity, the plinth
// calculator and the foundation checks: the axial capacity of a pile, the
// resin-injected pile, the geotechnical partial-factor set, the named pile
// fields of the seismic report block and the plinth outcome texts.
//
// Units: cm, daN, daN/cm², daN·cm unless a field says otherwise.
#include <cstdint>
#include <string>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "platform/vantor/Controlli.h"

namespace checks {

// Axial capacity of the most stressed pile (62 bytes in the plinth file).
struct TQlimVPalo {
    static constexpr std::size_t Dimensione = 62;
    float NmaxCalcolo = 0;               // governing axial load (signed: static and resin methods)
    float CapacitaPortanteBase = 0;      // Qb
    float CapacitaPortanteLaterale = 0;  // Qs
    float CaricoLimitePalo = 0;          // Qlim
    float CoeffSicCaricoLimite = 0;      // Qlim/|N|
    bool Eseguita = false;
    uint8_t CodError = 0;
    template <class M>
    void Mappa(M& m)
    {
        m(0, NmaxCalcolo); m(4, CapacitaPortanteBase); m(8, CapacitaPortanteLaterale); m(12, CaricoLimitePalo);
        m(16, CoeffSicCaricoLimite); m(20, Eseguita); m(21, CodError);
    }
    bool operator==(const TQlimVPalo&) const = default;
};

// Resin-injected pile: readings along the shaft and results.
constexpr int MaxLettureResina = 300;
using TLettureResina = vantor::TArrayChk<float, 1, MaxLettureResina>;
struct TPaloResinaArmatoIn {
    int32_t Diam = 0;          // cm
    int32_t Lpalo = 0;         // cm
    float ProfPosaFond = 0;    // depth of the foundation (pile head), cm
    TLettureResina prof{};     // reading depths, cm
    TLettureResina nspt_Pl{};  // blow count or limit pressure (daN/cm²)
    TLettureResina Alfai{};    // shaft enlargement factor of each reading
    vantor::TArrayChk<uint8_t, 1, MaxLettureResina> TipoTerr{};  // soil-and-injection type 0..7
    bool CaricoLimiteDaProvaInSito = false;
    float CaricoLimiteUtente = 0;  // daN
    bool DaNspt = true;
    int32_t NumLetture = 0;
};
struct TPaloResinaArmatoOut {
    TLettureResina Si{};  // unit shaft resistance per reading, MPa
    float CapacitaPortanteBase = 0, CapacitaPortanteLaterale = 0, CaricoLimitePalo = 0, NmaxCalcolo = 0,
          CoeffSicCaricoLimite = 0;
    bool EsitoQlim = false;
};
struct TPaloResinaArmato {
    TPaloResinaArmatoIn Input;
    TPaloResinaArmatoOut Output;
};

// One group of pile resistance factors.
struct TFattoriResistenzaPalo {
    float Base = 1, Laterale = 1, Totale = 1, Trazione = 1;  // γb, γs, γt, γst
};
// One set of soil factors.
struct TFattoriTerreno {
    float GammaTanFi = 1, GammaCoesione = 1, GammaCu = 1, GammaQu = 1, GammaPeso = 1;
};
// The geotechnical partial-factor set of a plinth.
struct TFattoriParzialiGeo {
    uint8_t Approccio = 0;   // design approach 1, 2 or 3 (0 none)
    uint8_t Approccio2 = 0;
    TFattoriTerreno M1, M2;
    // Bearing capacity and sliding for R1, R2, R3.
    float GammaRPortanza[3] = {1, 1, 1};
    float GammaRScorrimento[3] = {1, 1, 1};
    TFattoriResistenzaPalo GammaR1, GammaR2, GammaR3, GammaR4;
};

// The pile fields of the seismic report block (three integers and nine reals
// after the shallow-foundation values).
struct TEsportazionePalo {
    int32_t SisTPPalo = 0, SisTSPalo = 0, SisNSPalo = 0;
    float SisCUBPalo = 0, SisCUSPalo = 0, SisQBPalo = 0, SisQSCPalo = 0, SisQSTPalo = 0, SisCSI_MIDPalo = 0,
          SisCSI_MINPalo = 0, SisQTRPalo = 0, SisKwHPalo = 0;
};
TEsportazionePalo LeggiEsportazionePalo(const TEff_Inerziale_Cinem_Out& r);
void ScriviEsportazionePalo(const TEsportazionePalo& e, TEff_Inerziale_Cinem_Out& r);

// ---------------------------------------------------------------- outcome codes

// Codes of plinths and piles that the checks of this unit assign.
namespace CodicePlinto {
constexpr uint8_t Verificato = 0;
constexpr uint8_t PilastroNonCompatibile = 2;
constexpr uint8_t PressioneEccessiva = 3;
constexpr uint8_t EquilibrioInsufficiente = 13;
constexpr uint8_t AumentareDimensioni = 15;       // piles outside the cap or overlapping
constexpr uint8_t FlessioneNonSoddisfatta = 19;
constexpr uint8_t TaglioNonSoddisfatto = 33;
constexpr uint8_t StratigrafiaPaloErrata = 47;    // pile layers that do not reach the tip
constexpr uint8_t SezioneInsufficiente = 51;
constexpr uint8_t ArmaturaEccessiva = 53;
constexpr uint8_t CaricoLimiteVerticale = 130;
constexpr uint8_t SlittamentoBreve = 135;
constexpr uint8_t SlittamentoLungo = 136;
}  // namespace CodicePlinto

// The Italian text of a plinth or pile code; an unknown code gives "".
// Codes 150-154 end with the settlement safety factor (two decimals, comma).
// Codes 6 and 11 print the socket depth factor of e/d = M/(N·v).
std::string IdentificaErrorePlinto(uint8_t codice, double coeffSicCedimenti = 0, double eSuDBicchiere = 0);

// The code of a bearing term of a direct footing (the record's `CodError`
// of its short- or long-term, ultimate or damage-limit term): 0 when the
// bearing routine found no fault (`esito` 0) and the factor `cs` reaches 1;
// the routine's own cause when it stopped before judging the capacity (the
// base below the soil column, a column it cannot use, the transverse
// eccentricity: the outcome codes of TEsitoGeotecnico, all below 12); the
// term's failure code `codiceTermine` (137, 138, 169, 170) when the
// capacity itself falls short.
uint8_t CodicePortanzaPlintoDiretto(uint8_t esito, double cs, uint8_t codiceTermine);
// The text of such a code: a cause of the bearing routine in its words, the
// failure of the term in the plinth's.
std::string MotivoPortanzaPlinto(uint8_t codice);

// The pile layout code of a cap of 1 to 7 piles (the codes whose category is
// the pile count: 1, 2, 3, 5, 6, 9, 10); 0 for any other count.
int TipoPlintoDaNumeroPali(int numPali);

} // namespace checks

#pragma once
// Services of the checks of existing buildings and of the seismic inputs:
// the applicability of the linear analysis from the demand-to-capacity
// ratios of the elements, the choice between the two ductility checks of
// column ties, and the seismic data of a direction in plan.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace corlin {
class TDatiCalcoloPGA;
struct TPGA_PreferenzeCalcolo;
} // namespace corlin

namespace checkdata {

// ---------------------------------------------------------------------------
// Linear analysis of existing buildings (norm selector 6 NTC 2018, 3 EC8-3).
// Appends 1 / ratio when the norm's rule admits it.
void AggiungiRapportoDomandaCapacita(vantor::TNormativa selettore, bool trovato, float rapportoMinimo, std::vector<float>& lista);
struct TApplicabilitaLineare {
    bool Eseguita = false;
    std::string Testo;
    bool Applicabile = true;
    float Statistica = 0;
};
TApplicabilitaLineare ValutaApplicabilitaMetodoLineare(vantor::TNormativa selettore, bool attiva, const std::vector<float>& lista);

// Error-code record of a bending check of the section-check package (72
// bytes): outcome at byte 4, the resisting-values flag at byte 56 (set when
// the check computed the section's safety ratios).
struct TRecordCodiciErroriVer {
    static constexpr std::size_t Dimensione = 72, OffEsito = 4, OffCoeffSicCalcolati = 56;
    static bool CoeffSicCalcolati(const uint8_t* p) { return p[OffCoeffSicCalcolati] != 0; }
};
// Bending with axial force of a wall section: the in-plane and
// out-of-plane safety ratios in the section's result block (an element
// result of a wall of the newer kind; in a pier record of a regular wall
// its base and head sections' blocks, at SezioneParete0 and 1), as the wall
// check writes them.
constexpr std::size_t D_P_CoeffSic_Ver = 20, DSec_CoeffSic_Ver = 68;
constexpr std::size_t SezioneParete0 = 268, SezioneParete1 = 356;
// Byte of a pier record: its bending check ran.
constexpr std::size_t FlexEseguita_Maschio = 36;
// Resisting values of a check section (140 bytes): bending safety ratio at 24.
constexpr std::size_t DimValResSez = 140, OffCoeffSicValRes = 24;

// The test over the check records of the working folder (".Colonne",
// ".Campate", ".Pareti"): `attiva` is the PGA preferences' switch of the
// test. The sections and directions of a member are those its record holds
// (the middle section where the check wrote one, a column's second
// direction where its check was uniaxial about each axis), whatever the
// preferences say now. A family whose file is missing has no elements. A
// file that cannot be read raises its error.
TApplicabilitaLineare VerificaApplicabilitaMetodoLineare(vantor::TNormativa selettore, bool attiva);
// The same with the switch of the assessment preferences of `pga`; a damaged
// preference file raises its error.
TApplicabilitaLineare VerificaApplicabilitaMetodoLineare(vantor::TNormativa selettore, const corlin::TDatiCalcoloPGA& pga);

// A member under assessment counts as strengthened when it has a
// strengthening (FRP or steel straps) and the preferences apply
// strengthening, or when it has a concrete jacketing.
bool ElementoRinforzatoPGA(const corlin::TPGA_PreferenzeCalcolo& p, bool conRinforzo, bool conCamicia);
// Its forces include the elastic ones (shear demand with q = 1.5) only with
// input reinforcement, by the preference of strengthened or of existing
// members.
bool AzioniElastichePGA(const corlin::TPGA_PreferenzeCalcolo& p, bool rinforzato, bool conArmature);

// ---------------------------------------------------------------------------
// Ductility checks of column ties: the two result blocks' run and outcome
// flags and spacings; the governing spacing and outcome.
struct TEsitoDuttilita {
    bool Eseguita = false, Esito = true;
    float Passo = std::numeric_limits<float>::infinity();
};
// `confinamento` (the tie confinement check) and `pressione` (the confining
// pressure route) may have their run flag cleared by the choice.
bool ScegliVerificaDuttilitaGovernante(TEsitoDuttilita& confinamento, TEsitoDuttilita& pressione, float& passo);

// ---------------------------------------------------------------------------
// Seismic data of a direction.
struct TFattoriStruttura {
    float F1 = 0, F2 = 0;
    bool Attivo = false;
};
float DividiPerFattori(const TFattoriStruttura& f, float x);
float CoefficienteDaFattoreStruttura(bool valutazione, uint8_t classeDuttilita, float qX, float qY, bool flag,
                                     float x);
struct TDatiSismiciGenerali {
    int32_t CodiceSismico = 0;
    float qX = 0, qY = 0;
    TFattoriStruttura FattoriX, FattoriY;
    double T1 = 0, T2 = 0; // first periods as the solver returns them
};
// Seven fields: code, then period, reduced q and q at the angle and at the
// angle + 90 degrees.
struct TDatiDirezione {
    int32_t Codice = 0;
    float T = 0, q0 = 0, q = 0, T90 = 0, q090 = 0, q90 = 0;
};
TDatiDirezione DatiSismiciDirezione(bool attivo, const TDatiSismiciGenerali* g, double angolo);
// The ductility input of a wall (seven 32-bit fields).
struct TDATIVerDuttilita {
    int32_t Tipo = 0;
    float NMin = std::numeric_limits<float>::max(), NMax = -std::numeric_limits<float>::max();
    int32_t Codice = 0;
    float T = 0, q0 = 0, q = 0;
};
static_assert(sizeof(TDATIVerDuttilita) == 28);
TDATIVerDuttilita DatiDuttilitaParete(bool attivo, const TDatiSismiciGenerali* g, double angolo,
                                      uint8_t tipoVerificaDuttilita);

} // namespace checkdata

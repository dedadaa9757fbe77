#pragma once
// Biaxial bending with axial force of a reinforced-concrete column whose
// section and bars are given: every combination of every check section is
// checked against the ultimate strain planes of the section, the governing
// combination of each section is kept, and the result goes into the column's
// bending block.
//
// Units of the load lists: N in daN (compression positive), M1 = Mx and
// M2 = My in daN·cm; section in cm, bar diameters in mm; strengths daN/cm².
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Acting moments up to this value (daN·cm) about both axes count as null.
constexpr float MomentoNulloPilastro = 90.0f;
// Outcome code of a failed ultimate check (slot 1 of the outcome codes).
constexpr uint8_t CodiceSluNonVerificata = 30;
// Outcome code of a section the engine cannot check (slot 0 of the outcome codes).
constexpr uint8_t CodiceDatiNonCorretti = 7;

// Word positions of a section result (35 words of 4 bytes).
namespace MomRes {
constexpr std::size_t N = 0, Mx = 4, My = 8, NRd = 12, MRx = 16, MRy = 20, CoeffSic = 24, Campo = 28,
                      Ascissa = 32, AreaFerri = 36, EpsC = 48, EpsS = 52, Combinazione = 56;
}

struct TInputPilastroDeviata {
    bool SoloEstremi = false;            // only the first and the last check section
    quarnet::TSezioneNew Sezione;        // concrete outline and bars as given
    quarnet::TMaterialiSLU Materiali;
    std::vector<float> Ascisse;          // abscissa of each check section (cm), may be empty
    bool MomentiEstremi = false;         // compute the resisting moments at the two ends
    // A circular section has no weak axis: each combination is checked with
    // its resultant moment |M| = sqrt(Mx² + My²) against MRd(N), and the
    // resisting moment is given back along the acting one.
    bool Circolare = false;
    // A strengthened column: the concrete of each check section (confined
    // by an FRP wrap where one lies; empty: `Materiali` everywhere), and the
    // factor on the resisting moments of a reinforced-concrete jacket
    // worked out as a monolithic section (Circolare 2019 C8.7.4.2.1).
    std::vector<quarnet::TMaterialiSLU> MaterialiSezioni;
    double FattoreMomenti = 1.0;
    const quarnet::TMaterialiSLU& MaterialiSezione(std::size_t k) const
    {
        return k < MaterialiSezioni.size() ? MaterialiSezioni[k] : Materiali;
    }
    // The section of each check section when they differ (the equivalent
    // bars of steel straps where their zones lie; empty: `Sezione`
    // everywhere).
    std::vector<quarnet::TSezioneNew> SezioniVerifica;
    const quarnet::TSezioneNew& SezioneVerifica(std::size_t k) const
    {
        return k < SezioniVerifica.size() ? SezioniVerifica[k] : Sezione;
    }
};

// Resisting moments at the column ends (daN·cm) over the least and the
// greatest axial force of the end's combinations: per end the greatest
// positive and the most negative resisting moment about x, then about y.
// They are what the column actually provides for the capacity design of its
// shear. The same layout holds the least of them in magnitude, which the
// hierarchy of strengths at the joints sums (EN 1998-1 4.4.2.3(4): the
// least within the range of the column's axial force).
struct TMomRes_EstremiPil {
    float PiedeMaxX = 0, PiedeMinX = 0, PiedeMaxY = 0, PiedeMinY = 0;
    float TestaMaxX = 0, TestaMinX = 0, TestaMaxY = 0, TestaMinY = 0;
};

struct TOutPilastroDeviata {
    // Per result entry (every check section, or the two ends), one element.
    std::vector<std::vector<checkdata::TMomResELEMENTO>> Slu;
    std::vector<int> SezioneDiEntrata;   // check section each entry comes from
    std::array<uint8_t, 72> Codici{};    // outcome codes of the bending block
    int EsitoSezione = quarnet::EsitoSezioneOk;
    std::string Messaggio;               // Italian text when the section cannot be checked
    double CoeffSicMin = quarnet::SentinellaCoeffSic;
    bool Verificata = true;
    TMomRes_EstremiPil MomentiEstremi;   // all zero unless asked for
    TMomRes_EstremiPil MomentiEstremiMinimi; // the least in magnitude, as asked
};

// Checks every combination of the check sections of `carichi` (one list per
// section, foot to head) and keeps the smallest safety factor of each entry;
// on a tie the earlier combination stays.
void VerificaSezionePilastroPressoflessioneDeviata(const TInputPilastroDeviata& in,
                                                   const checkdata::TCARICHIELEMENTO& carichi,
                                                   TOutPilastroDeviata& out);

// Writes the outcome into the column's bending block of one limit state:
// executed flag, outcome codes, end resisting moments, and the first, middle
// and last section results.
void SalvaVerificaPilastroDeviata(const TOutPilastroDeviata& out, const std::vector<int>& nSez,
                                  const std::vector<float>& luci, const checkdata::TOpzioniSalvaColonna& o,
                                  checkdata::TColonnaPreFleSLU blocco);

// Capacity-design shear of a column from the resisting moments it actually
// provides at its two ends (NTC 2018 7.4.4.2.1, EN 1998-1 5.4.2.3):
// V = gammaRd (|MRd foot| + |MRd head|) / lp, each end with the larger
// magnitude of its two signs because the sway goes either way. VEdY comes
// from the moments about x, VEdX from those about y (daN, with daN·cm and cm).
// `classe` 1 high, 2 low ductility. False when lp is not positive.
struct TTaglioGerarchiaPilastro {
    double VEdY = 0, VEdX = 0, GammaRd = 0;
};
bool TaglioGerarchiaPilastro(const TMomRes_EstremiPil& m, double lp, vantor::TNormativa norma, int classe,
                             TTaglioGerarchiaPilastro& v);

} // namespace checks

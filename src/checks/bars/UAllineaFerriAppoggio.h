#pragma once
// Bars of two adjacent beam spans at a support: the longitudinal bars of the
// end section of one span and of the start section of the next are paired by
// position, paired bars given one diameter (and, on request, one position),
// and the counts of the span's sections near the support limited to the bars
// that can run through it; the others become added bars.
#include <cstdint>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TCampata;
struct TTravata;
}

namespace checks {

// One side of the support, in the support's section plane (cm, diameters in
// mm). Bar kinds: 1, 2, 3 never paired; 4 and 7 paired; 7 may be changed.
struct TSezioneAppoggio {
    struct TFerro {
        float X = 0, Y = 0;
        float Diam = 0;
        uint8_t Tipo = 4;
    };
    std::vector<TFerro> Ferri;
    float YRif = 0;               // reference height: above it the upper face
    int32_t NumSup = 0, NumInf = 0; // bars of the upper and lower face
    float DiamRif = 0;            // the section's reference diameter
    int32_t CambiabiliSup = 0, CambiabiliInf = 0;
    // Working state of the pairing.
    std::vector<int> Coppia;      // partner in the other side, -1 none
    std::vector<bool> Escluso;
    void Prepara();               // pairing cleared, kinds 1 to 3 excluded
};

// Bar counts of one check section of a span.
struct TArmSezione {
    int32_t NumFerriContInf = 0, NumFerriContSup = 0, NumFerriAggInf = 0, NumFerriAggSup = 0;
    int32_t DiamAgg = 0;
};

// Pairs the bars of `sezB` (end of the first span) and `sezA` (start of the
// next) within `tolleranza`; paired bars of equal diameter are settled, a
// changeable thinner bar takes its partner's diameter (and position with
// `copiaPosizione`), marking its span in `modificataB` / `modificataA`.
void AccoppiaFerriSezioni(TSezioneAppoggio& sezB, TSezioneAppoggio& sezA, float tolleranza, bool copiaPosizione,
                          bool& modificataB, bool& modificataA);
// The side's bar counts limited, from the support inwards, to the bars that
// run through it (`sezioni` in that order).
void LimitaFerriCampata(const TSezioneAppoggio& lato, std::vector<TArmSezione*>& sezioni);
// One section against the two limits and the diameters of the bars that
// stop; a limit that the section does not exceed becomes 1000.
void LimitaFerriSezione(TArmSezione& s, int32_t& limiteSup, int32_t& limiteInf, int32_t diamSup, int32_t diamInf);

// The side's section moved so that its top lies at y = 0 and its width is
// centred on x = 0 (bounding box of `contorno` and the bars), then shifted
// across by `offset` (cm); the reference height becomes the middle of the
// box, moved the same way.
void CentraSezioneAppoggio(TSezioneAppoggio& s, vantor::TVetPointS& contorno, float offset);

// Bars of the support section S that may change, from the span's check
// sections (`sezioni[j][k]`: member j + 1, section k + 1): the excess of
// lower continuous bars over the larger of the two end sections' (the end
// one taken at the last member, section number of member 1's count), then
// the largest upper count of S less that excess less a section's, and the
// largest lower count of S less a section's; each at least 0.
void ContaFerriCambiabili(const std::vector<std::vector<TArmSezione>>& sezioni, const TArmSezione& S,
                          int32_t& cambiabiliSup, int32_t& cambiabiliInf);

// The section of one side of a support (cm, y up from the bottom face) from
// its stored bars: the corner bars (kind 1, never paired) at the corners of
// their face, the straight bars (kind 4) spread evenly between them; the
// section counts are those of the straight bars and its reference diameter
// theirs. `contorno` receives the b x h outline.
TSezioneAppoggio SezioneAppoggioDaArmature(const TArmInSezTrasv& a, float b, float h, float cop,
                                           vantor::TVetPointS& contorno);

// The section of one side of a support from the bars put in for an existing
// building (cm from the bottom-left corner of the b x h section, diameters
// in mm): on each face the bars of its prevailing diameter stay as they are
// (kind 1), its other bars are the straight bars (kind 4) that may pair,
// the bars between the faces are never paired (kind 2); the section counts
// and reference diameter are those of the straight bars, as the bar list
// reads an existing section.
TSezioneAppoggio SezioneAppoggioDaFerriInput(const std::vector<checkdata::TPuntoFerro>& posizioni,
                                             const std::vector<float>& diametri, float b, float h,
                                             vantor::TVetPointS& contorno);

// Aligns the bars at the support between span `campata` of the line and the
// next (1-based): the end section of the first into `SezB`, the start section
// of the next into `SezA`, paired within 2 cm keeping positions, then within
// 5 cm copying them. A span whose bars changed is marked in `flag` (index =
// span, both spans of a prestressed line); with `aggiorna` the sections of
// each span near the support are limited to the bars that run through it,
// in `campate` (index = span, null for a wall). Nothing happens at a wall,
// a span not of concrete or a step in level.
void AllineaFerriNodoTravata(const nubrel::TInputMovra& modello, bool aggiorna, int campata, TSezioneAppoggio& SezA,
                          TSezioneAppoggio& SezB, std::vector<uint8_t>& flag,
                          const std::vector<checkdata::TCampata*>& campate, const checkdata::TTravata& travata);

} // namespace checks

#pragma once
// What the units of the concrete member checkers share: a float of a
// record's block, a preference diameter, the limit states they work at and
// the record blocks of each, the check sections of a member with their
// loads, and the span's loads read from the envelopes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/members/URisultatiElementi_Staffe.h"
#include "checks/sections/UFerriRilevati.h"
#include "platform/vantor/Errori.h"

namespace checks {

// A float kept unaligned at `off` bytes into a record's block.
inline float FloatNelBlocco(const uint8_t* p, std::size_t off)
{
    float f = 0;
    std::memcpy(&f, p + off, sizeof f);
    return f;
}

// A diameter of the storey preferences (mm), or the fallback when the byte
// holds none.
inline int DiametroPrefCA(uint8_t v, int fallback) { return v >= 6 && v <= 40 ? v : fallback; }


// The record blocks of the limit state checked: 0 the ultimate (SLV)
// ones, 1 those of SLC, 2 those of SLD.
inline int BloccoStatoLimiteCA(const TRisorseVerifica& r) { return r.InviluppoBase == 8 ? 1 : r.InviluppoBase == 1 ? 2 : 0; }

// Whether the SLV run checks a concrete member's resistance at the damage
// limit state too (bending and shear, into its ultimate blocks), one rule
// for columns and spans: in a seismic model, when the preferences ask for
// it, under the 2018 code for use classes III and IV whatever they say (NTC
// 2018 7.3.6.1, Tab. 7.3.III), in an assessment and for a member of
// materials from tests (`esistente`). Never at a step of the PGA search:
// its own SLD step checks the damage limit, and the life-safety capacity
// must not hang on it.
bool ResistenzaSldCA(TRisorseVerifica& r, bool esistente);

// These checkers work at the limit states of the partial factors: the
// ultimate one (SLV, kind 0) and, in an assessment, collapse prevention
// (SLC, kind 8) and damage limitation (SLD, kind 1), each on its own
// envelope and into its own blocks. Under allowable stresses (the base
// envelope 5), or at another limit state, they must not pass anything.
void RichiediStatiLimiteCA(const TRisorseVerifica& r);
// An assessment whose preferences leave the concrete members out asks no
// check of its beams and columns: they are "not asked", neither held nor
// failed, and the run does not count them.
void RichiediAsteCAValutazione(const TRisorseVerifica& r);

// Check sections of a span with their ultimate loads, from the start.
struct TCarichiElementoCA {
    // Gravity load of the seismic combination along the span (daN/cm), -1
    // when the envelope holds no seismic combination.
    float CaricoGravita = -1;
    std::vector<float> Ascisse;
    checkdata::TCARICHIELEMENTO Carichi;
    // A span's: the sag of the static moment between each section and the
    // next ({rise, fall} over the straight line at mid-interval, daN·cm,
    // sagging positive; one fewer than the sections), for the reading
    // between them (TDatiCampataCA::FrecceMomento).
    std::vector<std::array<float, 2>> FrecceMomento;
    float Luce = 0;
    std::vector<int> SezioniPerElemento; // check sections of each element, in order
    // The damage-limitation and the characteristic, frequent and
    // quasi-permanent combinations of the same sections, for columns and
    // spans alike (empty when not asked for).
    checkdata::TCARICHIELEMENTO Sld;
    std::array<checkdata::TCARICHIELEMENTO, 3> Sle;
    // The seismic combinations alone (the shear check of C8.7.2.3.5).
    checkdata::TCARICHIELEMENTO Sis;
    // And those of the damage limit state (empty when its resistance is not
    // checked).
    checkdata::TCARICHIELEMENTO SisSld;
    // The elastic envelope's shears V1 and V2 at the first and the last
    // section (daN; negative when not asked for).
    std::array<float, 2> TaglioElasticoV1{-1.0f, -1.0f}, TaglioElasticoV2{-1.0f, -1.0f};
    // A step of the assessment: the shear's own cases (the elastic forces
    // with q = 1.5), empty when the design cases carry the shear.
    checkdata::TCARICHIELEMENTO Taglio;
    // The envelopes of each section as checked (a span's), for what the
    // rebar editor shows at its sections.
    using TInviluppo = TRisorseVerifica::TSezioneFlessione::TInviluppo;
    struct TInviluppiSezione {
        TInviluppo Slu, SluSis, Sld, SldSis, SluEla;
        std::array<TInviluppo, 3> Sle{};
        // The member of the span's list (from 1) holding the section, its
        // finite element in the solver input and the distance along it (cm).
        int Asta = 0, IndSef = 0;
        float DistSef = 0;
    };
    std::vector<TInviluppiSezione> Inviluppi;
};

// What a span's checks beyond the ultimate state need from its envelopes.
struct TRichiesteCampataCA {
    bool Sld = false;
    std::array<bool, 3> Sle{};
};

// The span's check sections with their ultimate loads, and those `rq` asks
// for beyond them.
TCarichiElementoCA CarichiCampataCA(checkdata::TCampata& c, TRisorseVerifica& r, const TRichiesteCampataCA& rq = {});

// The ties found on site of a member with rebar input, as given ties of
// its three zones (the rebar record keeps one spacing); `chi` names the
// member in the refusal of ties without diameter or spacing.
inline TStaffeElementoCA StaffeFerriRilevatiCA(const TFerriRilevati& f, const std::string& chi)
{
    if (f.DiamStaffe == 0 || !(f.PassoStaffe > 0))
        throw vantor::EMovra("Armature rilevate " + chi + ": staffe senza diametro o passo, verifica non eseguita");
    TStaffeElementoCA st;
    st.Diametro = f.DiamStaffe;
    st.Bracci = std::max(2, f.BracciZ);
    st.BracciY = std::max(2, f.BracciY);
    st.NumZone = 3;
    st.Passi.fill(f.PassoStaffe * 10);
    st.Date = true;
    return st;
}

} // namespace checks

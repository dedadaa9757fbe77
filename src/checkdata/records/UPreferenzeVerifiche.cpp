/*
 * Fills the program-wide check preferences with defaults for a design code and answers small
 * questions about which checks apply. A full reset clears the record and writes the fixed
 * defaults, then the fields that follow from the code and the model, then the plinth block; a
 * reset that keeps the user's options skips the first step. The plinth block is a byte array
 * edited at fixed offsets, whose defaults and upgrade go to installed routines where present and
 * otherwise to the built-in ones here. Several predicates read the shared instance directly, so it
 * has to be filled before they are asked. For a PGA run the calculation options are written over a
 * record in place.
 */
#include "checkdata/records/UPreferenzeVerifiche.h"

#include <algorithm>
#include <cstring>

namespace checkdata {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

// Built on first use and not deleted, so the reference stays valid until the process ends, even
// for code running during static destruction. The language guards the construction against
// concurrent first calls, but not later reads and writes of the record.
TPreferenzeVerifiche& PreferenzeVerifiche()
{
    static auto* p = new TPreferenzeVerifiche{};
    return *p;
}

// The number sits at byte 22 of a byte array, which is not aligned for an int32_t, so it is copied
// out rather than read through a cast pointer. The bytes are taken in the machine's own order.
int32_t TPlintiVer::Versione() const
{
    int32_t v;
    std::memcpy(&v, b + OffVersione, 4);
    return v;
}
void TPlintiVer::SetVersione(int32_t v) { std::memcpy(b + OffVersione, &v, 4); }
// The strata count takes bytes 297 to 300, directly before the strata table that starts at 301.
int32_t TPlintiVer::StratiNs() const
{
    int32_t v;
    std::memcpy(&v, b + OffStratiNs, 4);
    return v;
}
void TPlintiVer::SetStratiNs(int32_t v) { std::memcpy(b + OffStratiNs, &v, 4); }

namespace {
// A function-local static exists from its first use, so routines can be installed even during
// another unit's static initialisation. Until then the three pointers are null, and the callers
// below test for that.
TRoutinePlinti& RoutinePlinti()
{
    static TRoutinePlinti r;
    return r;
}
} // namespace

// Replaces the three pointers together: one left null in r drops the routine installed earlier and
// brings back the behaviour without it.
void ImpostaRoutinePlinti(const TRoutinePlinti& r) { RoutinePlinti() = r; }

namespace {

// Field writers of the packed plinth block (offsets of prefs::plinti).
template <class T>
void PlintiPrefScrivi(TPlintiVer& p, std::size_t off, T v)
{
    // The width written is that of T, so callers spell the type out. A plain 6 at offset 55 would
    // be an int and run over bytes 57 and 58, where int16_t stops at 56.
    std::memcpy(p.b + off, &v, sizeof v);
}

// The anchorage of micropiles: two bars Ø12, a 400 mm round plate 6 mm thick
// (400 mm side when rectangular).
void PlintiPrefAncoraggio(TPlintiVer& p)
{
    // Fills bytes 27 to 41 without a gap. Both the defaults and the upgrade from layouts before 4
    // come here, so a changed value reaches both.
    p.b[27] = 2;
    p.b[28] = 2;
    p.b[29] = 12;
    PlintiPrefScrivi<int32_t>(p, 30, 400);
    PlintiPrefScrivi<int32_t>(p, 34, 6);
    PlintiPrefScrivi<float>(p, 38, 400.0f);
}

void PlintiPrefStrutAngolo(TPlintiVer& p)
{
    // These two floats take bytes 83 to 90, right after the pile safety factor at 79.
    // PreferenzePlintiMaiImpostate looks at the three together, so they must not all become zero.
    PlintiPrefScrivi<float>(p, 83, 1.0f);
    PlintiPrefScrivi<float>(p, 87, 2.5f);
}

} // namespace

// Some parts are written whatever `mantieni` says: the version, the strut angles, the anchorage,
// the service sets and byte 54. The safety factor is rewritten too, but a design code that none of
// its branches names keeps the value already in the block.
void ImpostaPreferenzePlintiPredefinite(vantor::TNormativa normativa, uint8_t classeUso, uint8_t categoriaSuolo, bool mantieni,
                                        TPlintiVer& p, float accelerazione)
{
    // The version goes in first because the last line of this function reads it back. It occupies
    // bytes 22 to 25, which none of the later writes overlap.
    p.SetVersione(8);
    if (!mantieni) {
        // Socket, body, mesh and wall kind of the plinth: spacings cm,
        // diameters mm, percentages.
        static constexpr uint8_t varie[17] = {20, 20, 8, 12, 14, 20, 10, 24, 10, 16, 20, 0, 10, 40, 16, 20, 1};
        // Covers bytes 0 to 16; the pile bars that follow at 17 to 21 are written further down, in
        // the second part that `mantieni` skips.
        std::memcpy(p.b, varie, sizeof varie);
        PlintiPrefScrivi<float>(p, 91, 0.0f);   // CarDistCamp
        // The switch at byte 78, set next, tests the acceleration strictly: under DM2018 with use
        // class 2 and soil category 3, 0.25 leaves it off and 0.26 turns it on.
        p.b[73] = 0;                             // ConsideraPlintoNonIsolato
        // The kinematic forces on piles under the 2018 code: important
        // buildings, soft soils (D, E, S1, S2) or strong shaking.
        p.b[78] = normativa == vantor::TNormativa::DM2018 && (classeUso >= 3 || categoriaSuolo >= 4 || accelerazione > 0.25f);
    }
    // From here to the service sets the user's own values are overwritten even when the options
    // are kept.
    PlintiPrefStrutAngolo(p);
    // Required safety factor of the pile's axial capacity by design code.
    if (normativa == vantor::TNormativa::Norm1)
        PlintiPrefScrivi<float>(p, 79, 2.5f);
    else if (normativa == vantor::TNormativa::Norm0 || normativa == vantor::TNormativa::Norm2 || normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018)
        PlintiPrefScrivi<float>(p, 79, 1.7f);
    else if (normativa == vantor::TNormativa::Eurocodici)
        PlintiPrefScrivi<float>(p, 79, 1.4f);
    PlintiPrefAncoraggio(p);
    // Service sets (rare, frequent, quasi-permanent): stress check, concrete
    // and steel limit coefficients, crack check, crack width (mm).
    struct TSetSle {
        bool tens;
        float cls, acc;
        bool fess;
        float w;
    };
    // Filled completely by one of the four branches below; the last one takes Norm2 and whatever
    // code the others do not name. Order matters, since the index becomes the position in the
    // block: rare, frequent, quasi-permanent.
    TSetSle sle[3];
    if (normativa == vantor::TNormativa::Norm0 || normativa == vantor::TNormativa::Norm1)
        sle[0] = {true, 0.6f, 0.7f, true, 0.4f}, sle[1] = {false, 0.5f, 0.7f, false, 0.4f},
        sle[2] = {true, 0.45f, 0.7f, true, 0.2f};
    else if (normativa == vantor::TNormativa::Eurocodici)
        sle[0] = {true, 0.5f, 0.7f, true, 0.4f}, sle[1] = {false, 0.5f, 0.7f, false, 0.4f},
        sle[2] = {true, 0.5f, 0.7f, true, 0.4f};
    else if (normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018)
        sle[0] = {true, 0.6f, 0.8f, false, 0.5f}, sle[1] = {false, 0.6f, 0.8f, true, 0.5f},
        sle[2] = {true, 0.6f, 0.8f, true, 0.5f};
    else
        sle[0] = {false, 0.5f, 0.7f, false, 0.4f}, sle[1] = {true, 1.5f, 1.25f, true, 0.3f},
        sle[2] = {true, 2.7f, 1.25f, true, 0.2f};
    for (std::size_t k = 0; k < 3; ++k) {
        // The sets start at 102, 167 and 232, and the next step of 65 would land on 297, the
        // strata count. Only the first 14 bytes of a set are written; the other 51 keep what they
        // held.
        const std::size_t o = 102 + 65 * k;
        p.b[o] = sle[k].tens;
        PlintiPrefScrivi<float>(p, o + 1, sle[k].cls);
        PlintiPrefScrivi<float>(p, o + 5, sle[k].acc);
        p.b[o + 9] = sle[k].fess;
        PlintiPrefScrivi<float>(p, o + 10, sle[k].w);
    }
    if (!mantieni) {
        p.b[96] = 0;                              // capacity method
        PlintiPrefScrivi<float>(p, 97, 1.0f);    // group efficiency
        p.b[101] = 0;                             // bored pile
        static constexpr uint8_t palo[5] = {16, 24, 8, 5, 30};
        std::memcpy(p.b + 17, palo, sizeof palo);
        p.b[26] = 1;                              // uniform pile bars
        PlintiPrefScrivi<int16_t>(p, 55, 6);
        // One stratum is in use, yet the loop below fills the 20 places, so raising the count
        // later meets usable values instead of zeros.
        p.SetStratiNs(1);
        for (std::size_t s = 0; s < 20; ++s) {
            static constexpr float strato[6] = {200.0f, 2000.0f, 0.1f, 28.0f, 1800.0f, 1.0f};
            // Six floats make the 24 bytes of a stratum. The last one starts at 301 + 24 * 19 =
            // 757 and ends at 780, just before the byte set next.
            std::memcpy(p.b + 301 + 24 * s, strato, sizeof strato);
        }
        p.b[781] = 0;
        PlintiPrefScrivi<int32_t>(p, 782, 0);
        p.b[786] = 1;
        PlintiPrefScrivi<float>(p, 787, 3.0f);
        PlintiPrefScrivi<float>(p, 791, 100.0f);
        // Takes bytes 795 to 798, the end of the 799-byte block; nothing can be added after it
        // without changing the file layout.
        PlintiPrefScrivi<float>(p, 795, 0.35f);
    }
    // The version was set to 8 at the top, so this stores 1, also when the options are kept.
    p.b[54] = p.Versione() > 5;  // Prog_Camp_El
}

// The tests are separate ifs, not an else chain, so an old block collects every later step. From
// version 4 it gets the strut angles, the int16_t at 55 and byte 73, but keeps its own anchorage
// and byte 26. From version 0 or below it gets them all.
void AggiornaVersionePreferenzePlinti(TPlintiVer& p)
{
    // Read once before anything changes: the steps must be chosen by the version the block came
    // with, not by the 8 stored at the end.
    const int32_t v = p.Versione();
    if (v <= 0)
        PlintiPrefScrivi<float>(p, 79, 2.5f);
    if (v < 3)
        p.b[26] = 1;
    if (v < 4)
        PlintiPrefAncoraggio(p);
    if (v < 5)
        PlintiPrefStrutAngolo(p);
    if (v < 7)
        PlintiPrefScrivi<int16_t>(p, 55, 6);
    if (v < 8)
        p.b[73] = 0;
    p.SetVersione(8);
}

// The scan stops short of the version at byte 22, so a block where nothing but the version was set
// still counts as unfilled. Byte 11 is skipped; its default is 0 as well.
bool PreferenzePlintiMaiImpostate(const TPlintiVer& p)
{
    // Bar limits, pile bars, strut angles and the pile safety factor all
    // zero: a block that no defaults ever filled.
    for (std::size_t o = 0; o <= 21; ++o)
        if (o != 11 && p.b[o] != 0)
            return false;
    // Bytes are compared, not floats: 79 to 90 hold the pile safety factor and the two strut
    // angles, and a single non-zero byte among them is enough to call the block filled.
    for (std::size_t o = 79; o < 91; ++o)
        if (p.b[o] != 0)
            return false;
    return true;
}

// An installed routine replaces the built-in defaults completely; the two are not combined.
// Without one the full built-in set is written, not just the version.
void DefaultPlinti(vantor::TNormativa normativa, uint8_t classeUso, uint8_t categoriaSuolo, bool mantieni, TPlintiVer& p,
                   float accelerazione)
{
    if (RoutinePlinti().Default) {
        RoutinePlinti().Default(normativa, classeUso, categoriaSuolo, mantieni, p, accelerazione);
        return;
    }
    ImpostaPreferenzePlintiPredefinite(normativa, classeUso, categoriaSuolo, mantieni, p, accelerazione);
}

// Same choice as in DefaultPlinti. A routine installed here takes over the whole upgrade,
// including the storing of the new version.
void AggiornaPlinti(TPlintiVer& p)
{
    if (RoutinePlinti().Aggiorna) {
        RoutinePlinti().Aggiorna(p);
        return;
    }
    AggiornaVersionePreferenzePlinti(p);
}

// ---------------------------------------------------------------------------
// Predicates.

bool SoloApproccio2Fondazioni(const TPreferenzeVerifiche& p, vantor::TNormativa normativa)
{
    return static_cast<bool>(p.Varie.Esegui_Solo_Approccio_2) || normativa == vantor::TNormativa::DM2018;
}

std::string AvvisoApproccioFondazioni(const TPreferenzeVerifiche& p, vantor::TNormativa normativa)
{
    // Goes with SoloApproccio2Fondazioni: when this text appears, that function still answers
    // true, so the log explains why the stored choice was not followed.
    return normativa == vantor::TNormativa::DM2018 && !static_cast<bool>(p.Varie.Esegui_Solo_Approccio_2)
               ? std::string(TestoApproccio1NonAmmesso)
               : std::string();
}

bool NormativaConTaglioTorsione(vantor::TNormativa n) { return n == vantor::TNormativa::Norm2 || n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018; }

// True for the codes 0 to 3, 5 and 6. The cast to a signed byte makes a value such as 255 come out
// as -1, which the last test turns away.
bool NormativaConFlessioneRetta(vantor::TNormativa n)
{
    const auto s = static_cast<int8_t>(n);
    return !(s == 4 || s >= 7 || s < 0);
}

// The preference or the column's own request is enough, but a PGA assessment overrides both. The
// beam version below follows the same rule with its own preference.
bool VerificaTorsionePilastroRichiesta(bool torsioneColonna, bool valutazionePGA)
{
    return (PreferenzeVerifiche().Slu.PilasCA.EseguiVerificaTorsione || torsioneColonna) && !valutazionePGA;
}

bool VerificaTorsioneTraveRichiesta(bool torsioneTrave, bool valutazionePGA)
{
    return (PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione || torsioneTrave) && !valutazionePGA;
}

// Depends on a preference that the full defaults switch off for DM2018 with a use class above 2.
// Such a model therefore gets false here until the user or CopiaOpzioniCalcoloInPreferenze turns
// Sld.EseguiVerifica on.
bool VerificaSLOSpostamentiAttiva(const TDatiModelloVerifiche& m)
{
    return PreferenzeVerifiche().Sld.EseguiVerifica && (m.Normativa == vantor::TNormativa::DM2008 || m.Normativa == vantor::TNormativa::DM2018) && m.ClasseUso >= 3 &&
           !m.PresenzaIsolatori;
}

bool VerificaTaglioC8728Attiva(char16_t forma)
{
    return PreferenzeVerifiche().Varie.VerTaglio_C8_7_2_8 && FormaTipologia(forma) != TFormaTipologia::Fondazione;
}

// Under Norm2 a code of 2 gives 100 years. The cap at 5 holds the result to 250, which fits the
// byte; 6 would give 300 and wrap to 44. Other design codes get 50.
uint8_t AnniCedimentiDefault(const TDatiModelloVerifiche& m)
{
    if (m.Normativa == vantor::TNormativa::Norm2)
        return static_cast<uint8_t>(50 * std::min<int>(m.CodiceAnniCedimenti, 5));
    return 50;
}

void CercaPianoIsolatori(const TDatiModelloVerifiche& m, const std::vector<int>& pianiConIsolatori)
{
    auto& p = PreferenzeVerifiche();
    // Cleared before the early returns, so a storey left from an earlier model does not survive
    // when the isolators are gone.
    p.Slu.IsolatoreSismico.PianoMaxIso = 0;
    if (!m.PresenzaIsolatori || m.Normativa == vantor::TNormativa::Norm0 || pianiConIsolatori.empty())
        return;
    // Scanning from the top down, the last storey found is the lowest.
    const int piano = *std::min_element(pianiConIsolatori.begin(), pianiConIsolatori.end());
    // The field is one byte; a storey number outside 0 to 255 is brought to the nearer end instead
    // of wrapping.
    p.Slu.IsolatoreSismico.PianoMaxIso = static_cast<uint8_t>(std::clamp(piano, 0, 255));
}

// Translates duration codes one for one, keeping length and order so that an index still points to
// the same action. Codes 2 and 3 change places and unknown ones become 0: {1, 2, 3, 7} gives {1,
// 3, 2, 0}.
std::vector<uint8_t> GetDurAzElemLegnoUtente(const TDatiModelloVerifiche& m)
{
    std::vector<uint8_t> r;
    r.reserve(m.DurataAzioniVariabili.size());
    for (uint8_t d : m.DurataAzioniVariabili) {
        switch (d) {
        case 1: r.push_back(1); break;
        case 2: r.push_back(3); break;
        case 3: r.push_back(2); break;
        case 4: r.push_back(4); break;
        case 5: r.push_back(5); break;
        default: r.push_back(0); break;
        }
    }
    return r;
}

// Answers from the preferences for walls alone, kind 6; other kinds get false before their
// condition is even looked at. A group other than 0 or 2 also gives false.
bool VerificaAttivaDaPreferenze(int tipoElemento, int condizione, int gruppo, bool valutazione)
{
    if (valutazione)
        return false;
    const auto& p = PreferenzeVerifiche();
    if (tipoElemento == 6) {
        const TPreferenzeVerificheSlePilasCond* c[3] = {&p.Sle.PareteCA.Rara, &p.Sle.PareteCA.Freq, &p.Sle.PareteCA.Perm};
        // Must stay ahead of the two lookups, since `condizione` indexes the three-entry array
        // directly.
        if (condizione < 0 || condizione > 2)
            vantor::LanciaRangeError(condizione, 0, 2);
        if (gruppo == 0)
            return c[condizione]->TensioniEse;
        if (gruppo == 2)
            return c[condizione]->Fessurazione;
    }
    return false;
}

// Only combination 1 is singled out; any other number, 0 included, takes the tighter value. Under
// DM2018 that is 0.4 for 1 and 0.3 for 2. A code without a limit here gives 0.
float LimiteAperturaFessureDefault(vantor::TNormativa normativa, int combinazione)
{
    if (normativa == vantor::TNormativa::DM2008 || normativa == vantor::TNormativa::DM2018)
        return combinazione == 1 ? 0.4f : 0.3f;
    if (normativa == vantor::TNormativa::Norm2)
        return combinazione == 1 ? 0.3f : 0.2f;
    return 0.0f;
}

bool PrefEseguiVerificaTorsioneTraveCA() { return PreferenzeVerifiche().Slu.TraveCA.EseguiVerificaTorsione; }
bool PrefEseguiVerificaTorsionePilastroCA() { return PreferenzeVerifiche().Slu.PilasCA.EseguiVerificaTorsione; }
bool PrefEseguiVerificaTorsionePilastroMe() { return PreferenzeVerifiche().Slu.PilasMe.EseguiVerificaTorsione; }

// ---------------------------------------------------------------------------
// Defaults.

namespace {
// Compared with == in DefaultCondSleTrave, which is exact because the same constant is stored and
// tested. A real width must not be -1.
constexpr float CL = -1.0f; // stands for the crack limit of the combination

// Filled by position in the tables below, so the order of the members is fixed: stress check,
// concrete and steel coefficients, deflection check and limit, crack check, crack width. {0, .45f,
// .8f, 0, .01f, 1, CL} means cracks checked at the code's own width, with stresses and deflection
// off.
struct TValTrave {
    bool t;
    float cls, acc;
    bool d;
    float fr;
    bool f;
    float amp;
};
// The same order without the deflection pair. Its width is copied as it stands, so CL must not be
// used in these tables.
struct TValPil {
    bool t;
    float cls, acc;
    bool f;
    float amp;
};

// `comb` does more than label the row: it picks the crack limit when the width is CL, and it
// triggers the Norm2 replacement of both coefficients. That replacement comes after the table's
// values and wins over them.
void DefaultCondSleTrave(vantor::TNormativa normativa, int comb, const TValTrave& v, TPreferenzeVerificheSleTraveCond& c,
                         bool regoleCodice2 = true)
{
    c.TensioniEse = v.t;
    c.CoefTensLimCLS = v.cls;
    c.CoefTensLimACC = v.acc;
    c.Deformabilita = v.d;
    c.FrecciaMax = v.fr;
    c.Fessurazione = v.f;
    c.AmpiezzaMax = v.amp == CL ? LimiteAperturaFessureDefault(normativa, comb) : v.amp;
    if (regoleCodice2 && normativa == vantor::TNormativa::Norm2 && comb == 2) {
        c.CoefTensLimCLS = 1.25f;
        c.CoefTensLimACC = 2.7f;
    }
}

void DefaultCondSlePilastro(const TValPil& v, TPreferenzeVerificheSlePilasCond& c)
{
    c.TensioniEse = v.t;
    c.CoefTensLimCLS = v.cls;
    c.CoefTensLimACC = v.acc;
    c.Fessurazione = v.f;
    c.AmpiezzaMax = v.amp;
}

// Fixes the numbering 0 rare, 1 frequent, 2 quasi-permanent that LimiteAperturaFessureDefault
// expects; swapping two rows would give them each other's crack limits.
void TreCondTrave(vantor::TNormativa n, const TValTrave (&v)[3], TPreferenzeVerificheSleTrave& t)
{
    DefaultCondSleTrave(n, 0, v[0], t.Rara);
    DefaultCondSleTrave(n, 1, v[1], t.Freq);
    DefaultCondSleTrave(n, 2, v[2], t.Perm);
}
void TreCondPil(const TValPil (&v)[3], TPreferenzeVerificheSlePilas& t)
{
    DefaultCondSlePilastro(v[0], t.Rara);
    DefaultCondSlePilastro(v[1], t.Freq);
    DefaultCondSlePilastro(v[2], t.Perm);
}

// Runs on both kinds of reset, so edited service limits go back to the defaults of the code even
// when the user's options are kept.
void DefaultSle(vantor::TNormativa n, TPreferenzeVerifiche& p)
{
    const bool c3 = n == vantor::TNormativa::Eurocodici, c56 = n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
    // Beams and Stc share their tables; in the last one `!stc` leaves the quasi-permanent
    // deflection check on for beams and off for Stc.
    for (bool stc : {false, true}) {
        auto& t = stc ? p.Sle.Stc : p.Sle.TraveCA;
        if (c3)
            TreCondTrave(n, {{1, .5f, .7f, 1, .01f, 1, .5f}, {0, .5f, .7f, 0, .01f, 0, .5f}, {1, .5f, .7f, 0, .01f, 1, .5f}}, t);
        else if (c56)
            TreCondTrave(n, {{1, .6f, .8f, 1, .002f, 0, .5f}, {0, .45f, .8f, 0, .002f, 1, CL}, {1, .45f, .8f, 0, .002f, 1, CL}}, t);
        else
            TreCondTrave(n, {{0, .5f, .7f, 0, .01f, 0, .5f}, {0, 2.5f, 1.25f, 1, .01f, 1, CL}, {1, 0, 0, !stc, .01f, 1, CL}}, t);
    }
    if (c3)
        TreCondTrave(n, {{1, .5f, .7f, 0, .01f, 1, .5f}, {0, .5f, .7f, 0, .01f, 0, .5f}, {0, .5f, .7f, 0, .01f, 0, .5f}}, p.Sle.PlateeCA);
    else if (c56)
        TreCondTrave(n, {{1, .6f, .8f, 0, .01f, 0, .2f}, {0, .45f, .8f, 0, .01f, 1, CL}, {1, .45f, .8f, 0, .01f, 1, CL}}, p.Sle.PlateeCA);
    else
        TreCondTrave(n, {{0, .5f, .7f, 0, .01f, 0, .5f}, {0, 2.5f, 1.25f, 0, .01f, 1, CL}, {1, 0, 0, 0, .01f, 0, CL}}, p.Sle.PlateeCA);
    if (c3)
        TreCondTrave(n, {{0, .5f, .7f, 1, .01f, 1, .5f}, {0, .5f, .7f, 1, .01f, 0, .5f}, {0, .5f, .7f, 1, .01f, 0, .5f}}, p.Sle.TraveME);
    else
        TreCondTrave(n, {{0, .6f, .8f, 1, .01f, 0, .5f}, {0, .45f, .8f, 1, .01f, 1, CL}, {0, .45f, .8f, 1, .01f, 0, CL}}, p.Sle.TraveME);
    // Timber beams: deflection only, from design code 2 on.
    for (int k = 0; k < 3; ++k) {
        auto& c = k == 0 ? p.Sle.TraveLe.Rara : k == 1 ? p.Sle.TraveLe.Freq : p.Sle.TraveLe.Perm;
        // Relies on the order of the enum: the codes up to Norm1 get the deflection check off and
        // a limit of 0.
        const bool attivo = n > vantor::TNormativa::Norm1;
        // The final false keeps the Norm2 replacement away, so the stress coefficients stay 0 for
        // the quasi-permanent row too.
        DefaultCondSleTrave(n, k, {0, 0, 0, attivo, attivo ? .01f : 0.0f, attivo && c3 && k == 0, 0}, c, false);
    }
    if (c3) {
        TreCondPil({{1, .5f, .7f, 0, .5f}, {0, .5f, .7f, 0, .5f}, {1, .5f, .7f, 1, .5f}}, p.Sle.PilasCA);
        TreCondPil({{1, .5f, .7f, 0, 0}, {0, .5f, .7f, 0, 0}, {0, .5f, .7f, 0, 0}}, p.Sle.PilasME);
        TreCondPil({{0, .5f, .7f, 0, .5f}, {0, .5f, .7f, 0, .5f}, {0, .5f, .7f, 0, .5f}}, p.Sle.PareteCA);
    } else {
        TreCondPil({{1, .6f, .8f, 0, .4f}, {0, .45f, .8f, 0, .4f}, {1, .45f, .8f, 1, .4f}}, p.Sle.PilasCA);
        TreCondPil({{1, .6f, .8f, 0, 0}, {0, .45f, .8f, 0, 0}, {0, .45f, .8f, 0, 0}}, p.Sle.PilasME);
        TreCondPil({{0, .6f, .8f, 0, .4f}, {0, .45f, .8f, 0, .4f}, {0, .45f, .8f, 0, .4f}}, p.Sle.PareteCA);
    }
}

void DefaultStcPendrel(vantor::TNormativa n, TPreferenzeVerifiche_Sle_Stc_Pendrel& s)
{
    // Reset first, so a code outside the three below ends with plain member defaults and not with
    // values from an earlier code.
    s = TPreferenzeVerifiche_Sle_Stc_Pendrel{};
    if (n != vantor::TNormativa::Eurocodici && n != vantor::TNormativa::DM2008 && n != vantor::TNormativa::DM2018)
        return;
    s.AmpMaxFessFreq = 0.3f;
    s.AmpMaxFessPerm = 0.2f;
    s.Fase1_Def_Freccia = 150;
    for (auto* c : {&s.Carat, &s.Freq, &s.Perm}) {
        c->Fase2_Def_Freccia = 200;
        c->Fase2_Def_Freccia_Sbalzi = 400;
    }
}

void DefaultPiano(TPreferenzeVerifichePiano& pp)
{
    // A reference to the array, not a pointer, so sizeof in the next line is the full 4,932 bytes.
    // Bytes not written afterwards therefore stay 0, such as 1250, between two that are set.
    auto& b = pp.b;
    std::memset(b, 0, sizeof b);
    const uint8_t a[16] = {14, 24, 1, 50, 1, 4, 20, 10, 8, 1, 10, 1, 35, 50, 10, 10};
    std::memcpy(b, a, 16);
    const uint8_t bb[11] = {12, 24, 25, 1, 5, 25, 10, 8, 1, 50, 10};
    std::memcpy(b + 418, bb, 11);
    const uint8_t c[10] = {10, 24, 10, 25, 1, 10, 24, 10, 25, 1};
    std::memcpy(b + 831, c, 10);
    b[1245] = 8, b[1246] = 24, b[1247] = 1, b[1248] = 8, b[1249] = 24, b[1251] = 1;
    const uint8_t e[8] = {10, 24, 10, 25, 1, 10, 8, 1};
    std::memcpy(b + 1659, e, 8);
    b[2071] = 12, b[2072] = 20;
    // Writes two bytes at offsets that may be odd, such as 2481; hence the copy. Single-byte
    // assignments around it must not fall on its second byte: 2478 and 2479 belong to one value,
    // and 2480 starts the next.
    auto i16 = [&](std::size_t o, int16_t v) { std::memcpy(b + o, &v, 2); };
    b[2477] = 8;
    i16(2478, 250);
    b[2480] = 8;
    i16(2481, 250);
    b[2483] = 8;
    b[2484] = 32;
    i16(2485, 50);
    i16(2487, 100);
    i16(2489, 100);
    const uint8_t g[6] = {1, 14, 2, 14, 2, 12};
    std::memcpy(b + 2491, g, 6);
    const uint8_t h[7] = {12, 16, 1, 8, 5, 25, 1};
    std::memcpy(b + 2901, h, 7);
    const uint8_t i[6] = {12, 24, 1, 6, 12, 1};
    std::memcpy(b + 3312, i, 6);
    b[3722] = 0;
    b[4124] = 0;
    b[4526] = 8, b[4527] = 10;
}

void DefaultMartel(TOpzioniMartellamento& m)
{
    // Reached from DefaultDaNormativa, so these entries are reset even when the user's options are
    // kept.
    for (auto& e : m.E)
        e = {15.0f, 0, 0, 0, 0};
}

// Fields that follow from the design code and the general data.
void DefaultDaNormativa(const TDatiModelloVerifiche& m, TPreferenzeVerifiche& p)
{
    // Everything assigned in this function is overwritten on both kinds of reset. A preference
    // that the user should keep across a change of design code belongs in DefaultCompleti instead.
    const vantor::TNormativa n = m.Normativa;
    const bool c56 = n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
    p.Sld.EseguiResistenza = m.TipoComponente != 2 && c56 && m.ClasseUso > 2 && m.ZonaSismica;
    p.Slu.TraveCA.LimitaTaglioSpEl = n == vantor::TNormativa::DM2018;
    p.Slu.PilasCA.LimitaTaglioSpEl = n == vantor::TNormativa::DM2018;
    p.Slu.PareteMurDM08NL.EseguiVerificaFuoriPiano = m.ZonaSismica;
    p.Slu.PareteMurDM08NL.EseguiPreFle = false;
    p.Slu.PareteMurDM08NL.EseguiTaglio = false;
    p.Slu.Stc.ControllaHMin = !(n == vantor::TNormativa::Norm2 || n == vantor::TNormativa::Eurocodici || n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018);
    DefaultSle(n, p);
    auto& v = p.Varie;
    v.Metodo_verifica_capacita_portante = n == vantor::TNormativa::Eurocodici ? 9 : 3;
    v.Fondazioni_miste_6_4_3_3 = false;
    v.ConsideraEffettoInerzialeFondazione = true;
    v.ConsideraEffettoCinematicoSottosuolo = true;
    v.Esegui_Verifica_capacita_portante_Sld = n == vantor::TNormativa::DM2018;
    v.Esegui_Solo_Approccio_2 = c56;
    v.Gerarchia_Resistenze_Progetta = false;
    v.Gerarchia_Resistenze_Verifica = n != vantor::TNormativa::Norm1 && !m.ValutazionePGA;
    v.Gerarchia_Resistenze_UltPiaAcc = false;
    v.Gerarchia_Resistenze_DirezSisma = false;
    v.ControlloRegolatita_Esegui = c56 && !m.ValutazionePGA;
    v.Esegui_Verifica_cedimenti = true;
    v.AnniCedimenti = AnniCedimentiDefault(m);
    v.LimCedimentiMillesimi = 4;
    // Exactly one of Cedimenti_TA and Cedimenti_Perm comes out on: a MetodoVerifica of 0 selects
    // the second, other values the first.
    v.Cedimenti_TA = m.MetodoVerifica != 0;
    v.Cedimenti_Rara = false;
    v.Cedimenti_Freq = false;
    v.Cedimenti_Perm = m.MetodoVerifica == 0;
    v.PersAncor_Attiva = c56;
    v.PersAncor_TipoNormativa = 1;
    v.TipoVerificaDuttilita = n == vantor::TNormativa::DM2018 ? 4 : 0;
    v.VerTaglio_C8_7_2_8 = n == vantor::TNormativa::DM2018 && m.ZonaSismica && m.ClasseDuttilita != 4;
    v.ValutazioneAzioneSismicaTamponamenti = n == vantor::TNormativa::DM2018 ? 1 : 0;
    DefaultMartel(v.DatiMartel);
    // The reverse of the bearing-capacity switch for SLD above: DM2018 turns that one on and this
    // one off, and other codes do the opposite. The limit after it is stored in either case.
    v.Cedimenti_SLD = n != vantor::TNormativa::DM2018;
    v.CedimLimSLD = 50;
}

void DefaultCompleti(const TDatiModelloVerifiche& m, TPreferenzeVerifiche& p)
{
    const vantor::TNormativa n = m.Normativa;
    // Clears the spare bytes and the plinth block too, and wipes member initialisers such as the
    // walls' `true` switches and MomMaxCamp = 12. That is why those are set again below; a new
    // member with a non-zero initialiser needs the same.
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    p.Versione = VersionePreferenzeCorrente;
    for (auto& pp : p.Piano)
        DefaultPiano(pp);

    auto& sld = p.Sld;
    sld.Drp = 0.0075f;
    sld.TipoVerifica = 1;
    sld.EseguiVerifica = !(n == vantor::TNormativa::DM2018 && m.ClasseUso > 2);
    sld.Drp_ca_r = sld.Drp_ca_f = sld.Drp_ca_q = 0.002f;
    sld.Drp_acc_r = sld.Drp_acc_f = sld.Drp_acc_q = 0.003f;
    sld.Drp_acc_rT = sld.Drp_acc_fT = sld.Drp_acc_qT = 0.002f;

    auto& s = p.Slu;
    s.TraveCA.CotTetaMin = 1;
    s.TraveCA.CotTetaMax = 2.5f;
    s.TraveCA.ProgFondSupCampoElas = true;
    s.TraveCA.StrND_PassoMaxStaffeEstr = 10;
    s.TraveMe.Uvar = 300;
    s.TraveMe.Umax = 250;
    s.TraveMe.Imperf_Ecc_Den = 200;
    s.TraveLe.TipoControllo = 1;
    s.TraveLe.Ui = 500;
    s.TraveLe.Ufn = 350;
    s.TraveLe.Uf = 300;
    s.PilasCA.VerifSoloTestaPiede = 1;
    s.PilasCA.EseguiFlessCompRetta = true;
    s.PilasCA.CotTetaMin = 1;
    s.PilasCA.CotTetaMax = 2.5f;
    s.PilasCA.PassoMaxLeg = 20;
    s.PilasCA.StrND_PassoMaxStaffeEstr = 10;
    s.PilasMe.EseguiVerificaTorsione = true;
    s.PilasMe.Imperf_Ecc_Den = 200;
    s.IsolatoreSismico.ConsSovrastruZona4 = true;
    s.IsolatoreSismico.CoefSicNsism = 1;
    s.IsolatoreSismico.CoefSicNEse = 1;
    s.IsolatoreSismico.TrazMaxAuto = true;
    auto& pc = s.PareteCA;
    pc.EseguiVerTag = true;
    // The walls' axial tension counts unless the user sets it aside:
    // neglecting it raises a tensioned wall's resisting moment.
    pc.ConsideraSNtraz = true;
    pc.MaxRappMaxMin = 30;
    pc.CotTetaMin = 1;
    pc.CotTetaMax = 2.5f;
    pc.UniformaDiametri = pc.UniformaInterassi = pc.UsaDueDiametri = pc.InfittBordiConPil = pc.UsaSpettroEl_NonDiss = true;
    auto& pm = s.PareteMur;
    pm.VerEC6 = true;
    pm.VerEC6_CarVento = 60;
    pm.VerEC6_EccAcc = 200;
    pm.SchemaPreFleFP = 1;
    pm.VerTaglDiag = pm.EseguiVerificaFuoriPiano = pm.VerCarVertVento = pm.VerSnell = pm.VerEccen = true;
    pm.FsuHmin = 0.3f;
    auto& p96 = s.PareteMurDM96NL;
    p96.EseguiCarVertVen = p96.EseguiPreFle = p96.EseguiTaglio = p96.EseguiEccentricita = p96.EseguiAzOrt = true;
    p96.RappAmmEffParOrt = 0.3f;
    s.PareteMurDM08NL.EseguiCarVertVen = true;
    s.PareteMurDM08NL.EseguiEccentricita = true;
    s.PareteMurArm.BloccoLung = 30;
    s.PareteMurArm.BloccoAlt = 19;
    s.PareteMurArm.TipoDispArm = 1;
    s.PareteMurArm.Arm_Coef_Ampl_Mom_Res = 1.5f;
    s.PlateaCA.MediaSollecitazioni = true;
    s.PlateaCA.CotTetaMin = 1;
    s.PlateaCA.CotTetaMax = 2.5f;
    s.PlateaCA.ProgFondSupCampoElas = true;
    auto& stc = s.Stc;
    stc.MomMaxCamp = 12;
    stc.UsaMonconiSuperiori = true;
    for (auto* a : {&stc.Acc_Putr_Tav, &stc.Acc_Lam_Gre, &stc.Acc_Pro_Aff}) {
        a->Res.Rara = true;
        a->Def.Rara = true;
        // In member order: Controfreccia 0, Uvar 300, Umax 250. The timber rows further down have
        // a fourth value because they hold Ui, Ufn and Uf.
        a->Def.Campata = {0, 300, 250};
        a->Def.Sbalzo = {0, 300, 250};
    }
    stc.Legno.Res.Freq = true;
    stc.Legno.Def.Freq = true;
    stc.Legno.Def.TipoControllo = 1;
    stc.Legno.Def.Campata = {0, 500, 350, 300};
    stc.Legno.Def.Sbalzo = {0, 500, 350, 300};
    auto& ser = s.TraveSer;
    ser.VeRitiro = ser.VeDt = ser.VeConnessioni = ser.Tranciamento = true;
    ser.AddConn = ser.PassOtt = ser.CarPermPrec = true;
    ser.VerCamSezMista = true;
    ser.StaffeAggSimm = true;
    ser.Teta = 40;
    ser.Sle_r_esegui = ser.Sle_f_esegui = ser.Sle_p_esegui = true;
    ser.Sle_r_freccia = ser.Sle_f_freccia = ser.Sle_p_freccia = 0.002f;
    ser.DettagliNTC = true;
    ser.TagliodaMult = true;
    auto& tbs = s.TraveTbs2;
    tbs.EffRitiro = tbs.EffViscosita = tbs.VeConnessioni = tbs.PassOtt = true;
    tbs.Dist_I_Staffa = 50;
    tbs.Coef_Beta_Corr = tbs.Coef_Beta_Diag = 1;
    tbs.ConsContrTral = true;
    tbs.CtgTetaMin = 1;
    tbs.FsDefFase1 = 1;
    s.PilCompAccCls.NumMaxBarre = 10;
    s.PilCompAccCls.DiaMaxBarre = 24;
    s.PilCompAccCls.NumMinBarre = 4;
    s.PilCompAccCls.DiaMinBarre = 8;

    // Called from the full reset alone, so these limits do not follow a change of design code when
    // the options are kept.
    DefaultStcPendrel(n, p.Sle.Stc_Pendrel);

    auto& v = p.Varie;
    v.Calc_Port_Da_Strat = true;
    v.qlimd_Slv_bt_A1 = v.qlimd_Slv_lt_A1 = v.qlimd_Slv_bt_A2 = v.qlimd_Slv_lt_A2 = 1;
    v.Esegui_Verifica_capacita_portante = true;
    v.SpessoreGiunto = 15;
    v.ControlloRegolatita_StimaTipologia = true;
    v.Scorrimento_Delta = 24;
    v.Scorrimento_GammaG1 = v.Scorrimento_GammaG2 = 0.9f;
    v.Scorrimento_SpintaPass = 0.5f;
    v.Ribaltamento_GammaG1 = 0.9f;
    v.Ribaltamento_SpintaPass = 0.5f;
    // Unlike PersAncor_Attiva, which DefaultDaNormativa renews each time, the anchorage details
    // tied to this flag are set on a full reset and afterwards left to the user.
    const bool att = n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018;
    v.PersAncor_CalcDaMateriali = att;
    v.PersAncor_NumDiam = 40;
    v.PersAncor_FerSupInMezzeria = att;
    v.PersAncor_FerSupDoppiaPiega = att;
    v.PersAncor_FerInfDoppiaPiega = att;
    v.PersAncor_6fiFacciaPil = att;
    v.CalcolaCoeffTeta = true;
    v.NumModoBuckling = 1;
    v.ControlloRegolatita_LsAvanzato = true;
    v.qlimd_Slc_bt_A1 = v.qlimd_Slc_lt_A1 = v.qlimd_Slc_bt_A2 = v.qlimd_Slc_lt_A2 = 1;
    v.qlimd_Sld_bt_A1 = v.qlimd_Sld_lt_A1 = v.qlimd_Sld_bt_A2 = v.qlimd_Sld_lt_A2 = 1;

    auto& x = p.Xlam;
    x.STA_BXY = 1;
    x.lim_VD_Istantanea = 300;
    x.lim_VD_FinaleNetta = 250;
    x.lim_VD_Finale = 200;
    x.Def_R = x.Def_F = x.Def_P = true;

    p.LungCommFer = 1140;
    p.EstensMaxDiam = true;
    p.TelSpezzaSeDyMax = 100;
    p.Graficizza_Aste_Acciaio = true;
    p.GeneraSTC = true;
    // The table has 50 rows, so further actions are ignored; with fewer actions the remaining rows
    // stay 0 from the clearing.
    for (std::size_t i = 0; i < 50 && i < m.TipiAzioniVariabili.size(); ++i) {
        const uint8_t k = m.TipiAzioniVariabili[i];
        // Types 2 and 9 give 1, type 3 gives 3, types 4 to 8 give 4 and the rest 0. The second
        // column is not written and stays 0.
        p.OLD_DurAzElemLegno[i][0] = (k == 2 || k == 9) ? 1 : k == 3 ? 3 : (k >= 4 && k <= 8) ? 4 : 0;
    }
}
} // namespace

void ImpostaPreferenzeVerificheDefault(const TDatiModelloVerifiche& m, bool mantieniOpzioni, TPreferenzeVerifiche& p)
{
    // Has to come first: it zeroes the whole record, so the code-dependent fields and the plinth
    // defaults written below would be lost if the order changed. When options are kept it is
    // skipped, and the record's version number stays as it was.
    if (!mantieniOpzioni)
        DefaultCompleti(m, p);
    DefaultDaNormativa(m, p);
    // Needed in this case alone, because a full reset has already cleared the switch.
    if (mantieniOpzioni && m.ValutazionePGA)
        p.Varie.Esegui_Martellamento = false;
    DefaultPlinti(m.Normativa, m.ClasseUso, m.CategoriaSuolo, mantieniOpzioni, p.Plinti, m.AccelerazioneProgetto);
}

// Overwrites the record without keeping a copy, so a caller that wants the user's choices back
// afterwards has to save them itself. Some fields come from `o`; others are forced to fixed values
// whatever the options say.
void CopiaOpzioniCalcoloInPreferenze(const TDatiModelloVerifiche& m, const TOpzioniCalcoloPGA& o,
                                     TPreferenzeVerifiche& p)
{
    // The full defaults store 1140 in LungCommFer, so a zero at version 113 marks a record to be
    // filled before the options go in. Doing it later would wipe what is copied here.
    if (p.Versione == 113 && p.LungCommFer == 0)
        ImpostaPreferenzeVerificheDefault(m, false, p);
    auto& v = p.Varie;
    v.Esegui_Verifica_capacita_portante = o.Esegui_Verifica_capacita_portante;
    v.Calc_Port_Da_Strat = o.Calc_Port_Da_Strat;
    v.Metodo_verifica_capacita_portante = o.Metodo_verifica_capacita_portante;
    v.qlimd_Slc_bt_A1 = o.qlimd_Slc_bt_A1;
    v.qlimd_Slc_lt_A1 = o.qlimd_Slc_lt_A1;
    v.qlimd_Slc_bt_A2 = o.qlimd_Slc_bt_A2;
    v.qlimd_Slc_lt_A2 = o.qlimd_Slc_lt_A2;
    v.qlimd_Sld_bt_A1 = o.qlimd_Sld_bt_A1;
    v.qlimd_Sld_lt_A1 = o.qlimd_Sld_lt_A1;
    v.qlimd_Sld_bt_A2 = o.qlimd_Sld_bt_A2;
    v.qlimd_Sld_lt_A2 = o.qlimd_Sld_lt_A2;
    v.Fondazioni_miste_6_4_3_3 = o.Fondazioni_miste_6_4_3_3;
    v.ConsideraEffettoInerzialeFondazione = o.ConsideraEffettoInerzialeFondazione;
    v.ConsideraEffettoCinematicoSottosuolo = o.ConsideraEffettoCinematicoSottosuolo;
    // The option counts only in a seismic zone; elsewhere the switch ends up off.
    v.VerTaglio_C8_7_2_8 = o.VerTaglio_C8_7_2_8 && m.ZonaSismica;
    v.Esegui_Martellamento = false;
    v.Esegui_Solo_Approccio_2 = true;

    auto& d = p.Sld;
    d.ValoreLimiteSL = o.Sld_ValoreLimiteSL;
    d.Drp = o.Sld_Drp;
    d.TipoVerifica = o.Sld_TipoVerifica;
    d.ModoOndulatorio = false;
    d.ValoreLimiteTA = 0;
    // Switched on regardless of the options, which also lifts the block that the defaults put on
    // DM2018 models of higher use class.
    d.EseguiVerifica = true;
    d.EseguiResistenza = d.EseguiVerificaR = d.EseguiVerificaF = d.EseguiVerificaQ = false;

    auto& u = p.Slu;
    // Only a 1 passes through; another non-zero value, such as 2, becomes 0.
    u.PilasCA.VerifSoloTestaPiede = o.PilasCA_VerifSoloTestaPiede == 1 ? 1 : 0;
    u.PilasCA.EseguiFlessCompRetta = o.PilasCA_EseguiFlessCompRetta;
    u.PilasCA.CotTetaMin = o.PilasCA_CotTetaMin;
    u.PilasCA.CotTetaMax = o.PilasCA_CotTetaMax;
    u.PilasCA.EseguiVerificaTorsione = u.PilasCA.EseguiVerificaTaglioTorsione = false;
    u.PilasCA.PercRirMomRes = 0;
    u.PilasMe.EseguiVerificaTorsione = o.PilasMe_EseguiVerificaTorsione;
    u.PilasMe.Ver_Stab_Pres_Fles = o.PilasMe_Ver_Stab_Pres_Fles;
    u.TraveCA.ConsideraM12 = o.TraveCA_ConsideraM12;
    u.TraveCA.ConsideraSNcopressione = o.TraveCA_ConsideraSNcopressione;
    u.TraveCA.ConsideraSNtrazioneTraviFond = o.TraveCA_ConsideraSNtrazioneTraviFond;
    u.TraveCA.ConsideraSNtrazioneTraviElev = o.TraveCA_ConsideraSNtrazioneTraviElev;
    u.TraveCA.CotTetaMin = o.TraveCA_CotTetaMin;
    u.TraveCA.CotTetaMax = o.TraveCA_CotTetaMax;
    u.TraveCA.EseguiVerificaTorsione = u.TraveCA.EseguiVerificaTaglioTorsione = false;
    u.TraveCA.ProgFondSupCampoElas = false;
    u.TraveMe.Ver_Stab_Fles_Tors = o.TraveMe_Ver_Stab_Fles_Tors;
    u.TraveMe.Ver_Stab_Pann_Anim = o.TraveMe_Ver_Stab_Pann_Anim;
    auto& w = u.PareteCA;
    w.EseguiVerTag = o.PareteCA_EseguiVerTag;
    w.ConsideraSNtraz = o.PareteCA_ConsideraSNtraz;
    w.CotTetaMin = o.PareteCA_CotTetaMin;
    w.CotTetaMax = o.PareteCA_CotTetaMax;
    w.MaxRappMaxMin = 0;
    w.ConsStressTermVerCompr = w.Disp_Arm_Unif = w.UniformaDiametri = w.UniformaInterassi = w.UsaDueDiametri =
        w.InfittBordiConPil = w.UsaSpettroEl_NonDiss = false;
    auto& mu = u.PareteMur;
    mu.VerEC6_CarVento = o.PareteMur_VerEC6_CarVento;
    mu.VerTaglDiag = o.PareteMur_VerTaglDiag;
    mu.FsuHmin = o.PareteMur_FsuHmin;
    mu.VerEC6 = mu.EseguiVerificaFuoriPiano = mu.VerCarVertVento = mu.VerSnell = mu.VerEccen =
        mu.EscludiElementiNonIdonei = false;
    mu.VerEC6_EccAcc = 0;
    u.PlateaCA.MediaSollecitazioni = o.PlateaCA_MediaSollecitazioni;
    u.PlateaCA.EsegueVerSezPor = u.PlateaCA.ProgFondSupCampoElas = false;
    // Equal limits leave a single strut inclination, cot θ = 1 or 45 degrees, in place of the
    // default range from 1 to 2.5.
    u.PlateaCA.CotTetaMin = u.PlateaCA.CotTetaMax = 1;
    u.Stc.TipoVincolo = o.Stc_TipoVincolo;
    u.Stc.MomMaxCamp = o.Stc_MomMaxCamp;
    // Lowers the count alone; the data of the strata stay in the block.
    p.Plinti.SetStratiNs(1);
    // There is no built-in replacement for this routine: when none is installed, the pile factors
    // keep their current values.
    if (RoutinePlinti().FattoriPaliUnitari)
        RoutinePlinti().FattoriPaliUnitari(p.Plinti);
}

void ImpostaPreferenzeVerificheDefault(const TDatiModelloVerifiche& m, bool mantieniOpzioni)
{
    ImpostaPreferenzeVerificheDefault(m, mantieniOpzioni, PreferenzeVerifiche());
}

} // namespace checkdata

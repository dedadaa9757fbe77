// The check preferences file: a sequence of section images and single fields
// whose presence depends on the file's version. Reading accepts every version
// and brings what an older file lacks up to date, item by item.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Dialoghi.h"

namespace checkdata {

void DefaultPlinti(vantor::TNormativa normativa, uint8_t classeUso, uint8_t categoriaSuolo, bool mantieni, TPlintiVer& p,
                   float accelerazione);
void AggiornaPlinti(TPlintiVer& p);

namespace fs = std::filesystem;
using vantor::TFlusso;

namespace {

// Copies the object's raw bytes from the stream, so the memory layout of each type read this way
// is the file format itself. Changing the order, packing or size of its members shifts everything
// that follows in existing files.
template <class T>
void LeggiImg(TFlusso& s, T& r)
{
    s.LeggiBytes(&r, sizeof r);
}
// Mirror of LeggiImg: it writes exactly sizeof r bytes with no tag or length. The reader can find
// the next section only if both sides use the same type in the same order.
template <class T>
void ScriviImg(TFlusso& s, const T& r)
{
    s.ScriviBytes(&r, sizeof r);
}

// Per-storey sections in file order: start and size in the block, first version.
struct TSezPiano {
    // inizio is a byte offset into the storey block and dim the byte count. A section is present
    // when the file version is at least da, and 0 means present in any version.
    std::size_t inizio, dim;
    int32_t da;
};
// The order here is the order in the file, not the order in memory: the section at 2477 comes
// after those at 2901 and 3312. In memory the sections touch, for example 2071 + 406 = 2477, and
// end at 4932. A version 50 file holds the first nine, 3722 bytes per storey. Reader and writer
// both walk this table, so a changed row changes both.
constexpr TSezPiano SezioniPiano[] = {
    {0, 418, 0},    {418, 413, 0},   {831, 414, 0},   {1245, 414, 0}, {1659, 412, 0},  {2071, 406, 0},
    {2901, 411, 0}, {3312, 410, 0},  {2477, 424, 40}, {3722, 402, 73}, {4124, 402, 73}, {4526, 406, 113}};

// Runs once for each storey just read and works on byte offsets in the whole block. The steps are
// cumulative and go from old to new, so a version 45 storey passes through all of them.
void AggiornaPiano(int32_t v, TPreferenzeVerifichePiano& pp)
{
    auto& b = pp.b;
    if (v <= 45)
        b[427] = 50;
    if (v <= 46) {
        // Bytes that had no meaning yet take the value of an older neighbour in the same section:
        // 14 follows 8, and 428 follows 425, both of the latter in the section that starts at 418.
        b[14] = b[8];
        b[428] = b[425];
    }
    if (v <= 49)
        b[15] = b[10];
    // The sections at 3722 and 4124 are not in files below 73, so their first bytes are set here
    // rather than left to whatever the block held before.
    if (v < 73) {
        b[3722] = 0;
        b[4124] = 0;
    }
    // The section at 4526 starts from the one at 418. This must stay after the step for version
    // 46, which may have just rewritten byte 428: a version 46 storey ends with 428, 4526 and 4527
    // all equal to byte 425.
    if (v < 113) {
        b[4526] = b[425];
        b[4527] = b[428];
    }
}

// Toggles the lowest bit, so 0 and 1 swap. A damaged byte is not hidden: 2 becomes 3, still above
// 1, and the final value check rejects it.
void FlipBit(TBool& b) { b.v ^= 1; }

// The packed record keeps its "Varie" part at an odd offset: its fields are
// read and written through an aligned copy, never through misaligned
// references.
template <class F>
void ConVarieAllineate(TPreferenzeVerifiche& p, F&& f)
{
    // The copy by memcpy is valid only for trivially copyable types. Adding a member such as a
    // string to the part would stop the build here.
    static_assert(std::is_trivially_copyable_v<TPreferenzeVerifiche_Varie>);
    auto* dove = reinterpret_cast<unsigned char*>(&p) + offsetof(TPreferenzeVerifiche, Varie);
    TPreferenzeVerifiche_Varie x;
    // Copy out, run f on the aligned local, copy back. If f throws, for example on a short stream,
    // the copy back is skipped and the record keeps its previous bytes. The writer goes through
    // here too, which is why it needs a non-const record even though the same bytes return.
    std::memcpy(static_cast<void*>(&x), dove, sizeof x);
    f(x);
    std::memcpy(dove, static_cast<const void*>(&x), sizeof x);
}

int32_t RoundPari(double x) { return vantor::RoundChk32(x); }

// Rebuild of the floor-strip settings of files up to version 64, first step.
void RicostruisciStc1(int32_t v, TPreferenzeVerifiche_Slu_Stc& s)
{
    // A list of pointers into s, so the loops below change the three steel families in place and
    // give them identical settings.
    auto acc = {&s.Acc_Putr_Tav, &s.Acc_Lam_Gre, &s.Acc_Pro_Aff};
    // Below 62 the single set of Perso fields is not used as a source: fixed settings go in and
    // the function returns before the copy and clear steps. Versions 62 to 64 take the second
    // path.
    if (v < 62) {
        for (auto* a : acc) {
            // Only the Rara combination is active here. RicostruisciStc2 relies on that: for these
            // versions its search for the largest limit looks at the Carat values alone.
            a->Res = {true, false, false};
            a->Def.Rara = true;
            a->Def.Freq = false;
            a->Def.Perm = false;
            // The three numbers follow the order used further down: Controfreccia, Uvar, Umax.
            // Spans and cantilevers start equal, and the second step may later change them
            // separately.
            a->Def.Campata = {0, 300, 250};
            a->Def.Sbalzo = {0, 300, 250};
        }
        // Timber starts from the Freq combination instead of Rara, and has four deflection values:
        // Controfreccia 0, Ui 500, Ufn 350, Uf 300.
        s.Legno.Res = {false, true, false};
        s.Legno.Def.Rara = false;
        s.Legno.Def.Freq = true;
        s.Legno.Def.Perm = false;
        s.Legno.Def.TipoControllo = 1;
        s.Legno.Def.Campata = {0, 500, 350, 300};
        s.Legno.Def.Sbalzo = {0, 500, 350, 300};
        return;
    }
    // In versions 62 to 64 one shared group of values served the steel families, so it is copied
    // to each of them, with the cantilever limits taken from the span limits.
    for (auto* a : acc) {
        a->Res = {s.Perso_Acc_Rara, s.Perso_Acc_Freq, s.Perso_Acc_Perm};
        a->Def.Rara = s.Perso_Acc_Rara;
        a->Def.Freq = s.Perso_Acc_Freq;
        a->Def.Perm = s.Perso_Acc_Perm;
        a->Def.Campata = {s.Perso_Acc_Controfreccia, s.Perso_Acc_Uvar, s.Perso_Acc_Umax};
        a->Def.Sbalzo = a->Def.Campata;
    }
    // The shared fields are cleared only after the loop has finished, since each of the three
    // families reads them. Clearing them inside the loop would leave the second and third families
    // with zeros.
    s.Perso_Acc_Rara = s.Perso_Acc_Freq = s.Perso_Acc_Perm = false;
    s.Perso_Acc_Controfreccia = s.Perso_Acc_Uvar = s.Perso_Acc_Umax = 0;
    // The same move for timber: the old Perso_Leg values go to the new place, then the source is
    // zeroed so that the setting lives in one place only.
    s.Legno.Res = {s.Perso_Leg_Rara, s.Perso_Leg_Freq, s.Perso_Leg_Perm};
    s.Legno.Def.Rara = s.Perso_Leg_Rara;
    s.Legno.Def.Freq = s.Perso_Leg_Freq;
    s.Legno.Def.Perm = s.Perso_Leg_Perm;
    s.Legno.Def.TipoControllo = s.Perso_Leg_TipoControllo;
    s.Legno.Def.Campata = {s.Perso_Leg_Controfreccia, s.Perso_Leg_Ui, s.Perso_Leg_Ufn, s.Perso_Leg_Uf};
    s.Legno.Def.Sbalzo = s.Legno.Def.Campata;
    s.Perso_Leg_Rara = s.Perso_Leg_Freq = s.Perso_Leg_Perm = false;
    s.Perso_Leg_TipoControllo = 0;
    s.Perso_Leg_Controfreccia = s.Perso_Leg_Ui = s.Perso_Leg_Ufn = s.Perso_Leg_Uf = 0;
}

// Second step, after the floor module's serviceability section (40 to 64).
void RicostruisciStc2(int32_t v, TPreferenzeVerifiche_Slu_Stc& s, TPreferenzeVerifiche_Sle_Stc_Pendrel& pe)
{
    // For 62 to 64 the deflection switches come from the Pendrel section and replace those the
    // first step put in Def. That section comes later in the file, so this cannot be done in
    // RicostruisciStc1. The Res switches stay as the first step left them.
    if (v >= 62) {
        for (auto* a : {&s.Acc_Putr_Tav, &s.Acc_Lam_Gre, &s.Acc_Pro_Aff}) {
            a->Def.Rara = pe.Carat.Perso_Fase1_Def_Esegui;
            a->Def.Freq = pe.Freq.Perso_Fase1_Def_Esegui;
            a->Def.Perm = pe.Perm.Perso_Fase1_Def_Esegui;
        }
        // Cleared after the three families have taken their copy.
        pe.Carat.Perso_Fase1_Def_Esegui = pe.Freq.Perso_Fase1_Def_Esegui = pe.Perm.Perso_Fase1_Def_Esegui = false;
    }
    // A reference, not a copy: the lambda sees the switches as they stand after the block above,
    // and one family can speak for all three because they hold the same values at this point.
    const auto& d = s.Acc_Putr_Tav.Def;
    // Largest limit among the active combinations, or 0 when none is active or none is positive.
    // With Rara 300, Freq 350 and Perm 500 but Perm switched off, the result is 350. A NaN is
    // passed over, because the comparison inside std::max is false for it.
    auto massimo = [&](float c, float f, float p) {
        float m = 0;
        if (d.Rara)
            m = std::max(m, c);
        if (d.Freq)
            m = std::max(m, f);
        if (d.Perm)
            m = std::max(m, p);
        return m;
    };
    // Both maxima are computed before any source value is cleared. Spans and cantilevers are kept
    // apart because each goes to its own limits.
    const float mc = massimo(pe.Carat.Perso_Fase1_Def_Freccia, pe.Freq.Perso_Fase1_Def_Freccia,
                             pe.Perm.Perso_Fase1_Def_Freccia);
    const float ms = massimo(pe.Carat.Perso_Fase1_Def_Freccia_Sbalzi, pe.Freq.Perso_Fase1_Def_Freccia_Sbalzi,
                             pe.Perm.Perso_Fase1_Def_Freccia_Sbalzi);
    auto applica = [&](float m, bool campata) {
        // Zero means no user value, so the limits from the first step stay, for example 300 and
        // 250 in files below 62.
        if (m == 0)
            return;
        const int32_t r = RoundPari(m);
        // Acc_Putr_Tav joins the other two only up to version 61. In 62 to 64 it keeps the limits
        // that the first step copied from the shared fields.
        std::vector<TPreferenzeVerifiche_Slu_Stc_Acc*> fam = {&s.Acc_Lam_Gre, &s.Acc_Pro_Aff};
        if (v <= 61)
            fam.push_back(&s.Acc_Putr_Tav);
        for (auto* a : fam) {
            auto& e = campata ? a->Def.Campata : a->Def.Sbalzo;
            // The old setting was a single number, so it fills both limits: a maximum of 350 gives
            // Uvar 350 and Umax 350.
            e.Uvar = r;
            e.Umax = r;
        }
    };
    applica(mc, true);
    pe.Carat.Perso_Fase1_Def_Freccia = pe.Freq.Perso_Fase1_Def_Freccia = pe.Perm.Perso_Fase1_Def_Freccia = 0;
    applica(ms, false);
    pe.Carat.Perso_Fase1_Def_Freccia_Sbalzi = pe.Freq.Perso_Fase1_Def_Freccia_Sbalzi =
        pe.Perm.Perso_Fase1_Def_Freccia_Sbalzi = 0;
}

// Called for files up to 67. Up to 23 the three combinations are replaced whole; from 24 to 67 the
// user's stress switches and concrete factors survive and mainly the crack settings are reset. A
// code that is neither Eurocodici, DM2008 nor DM2018 leaves the values as read.
void RicostruisciSlePilasCA(int32_t v, vantor::TNormativa n, TPreferenzeVerificheSlePilas& p)
{
    // Parameter order: stress check on or off, concrete factor, steel factor, crack check on or
    // off, crack width. The short calls below are easy to misread without it.
    auto set = [](TPreferenzeVerificheSlePilasCond& c, bool t, float cls, float acc, bool f, float amp) {
        c.TensioniEse = t;
        c.CoefTensLimCLS = cls;
        c.CoefTensLimACC = acc;
        c.Fessurazione = f;
        c.AmpiezzaMax = amp;
    };
    if (v <= 23) {
        if (n == vantor::TNormativa::Eurocodici) {
            set(p.Rara, true, .5f, .7f, false, .5f);
            set(p.Freq, false, 2.5f, 1.25f, false, .5f);
            set(p.Perm, false, .5f, .7f, false, .5f);
        } else if (n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018) {
            set(p.Rara, true, .6f, .8f, false, .4f);
            set(p.Freq, false, .45f, .8f, false, .4f);
            set(p.Perm, false, .45f, .8f, false, .4f);
        }
        return;
    }
    if (n == vantor::TNormativa::Eurocodici) {
        // The crack check is switched off, but a usable width is still stored for the day the user
        // turns it on: 0.5 here, 0.4 in the Italian codes below.
        for (auto* c : {&p.Rara, &p.Freq, &p.Perm}) {
            c->Fessurazione = false;
            c->AmpiezzaMax = .5f;
        }
        // The steel factor of Rara passes to Freq and from there to Perm, so a Rara value of 0.7
        // ends in all three. The order matters: swapped, Perm would take the old Freq value.
        p.Freq.CoefTensLimACC = p.Rara.CoefTensLimACC;
        p.Perm.CoefTensLimACC = p.Freq.CoefTensLimACC;
    } else if (n == vantor::TNormativa::DM2008 || n == vantor::TNormativa::DM2018) {
        for (auto* c : {&p.Rara, &p.Freq, &p.Perm}) {
            c->Fessurazione = false;
            c->AmpiezzaMax = .4f;
        }
    }
}

// Old 816-byte plinth layout (written for versions below 37).
constexpr std::size_t DimPlintiVecchi = 816;
// Strata: Ns, dati (480), Falda, FaldaProf, KwCost, Kw, ModTag, Poisson.
void PlintiDaVecchi(const uint8_t* o, TPlintiVer& p)
{
    // Starts from a zeroed block because the old layout has no counterpart for the newer fields.
    // Bytes 26 to 307 of the old image are dropped.
    p = TPlintiVer{};
    // The head is the same in both layouts, including the four bytes at 22 that hold the layout
    // number PlintiInVecchi writes.
    std::memcpy(p.b, o, 26);
    uint8_t* s = p.b + TPlintiVer::OffStratiNs;
    // The strata start at 308 in the old image: a four-byte count and 480 bytes of data, 484 in
    // all, which ends exactly at the flag at 792.
    std::memcpy(s, o + 308, 4 + 480);
    s[484] = o[792];
    // The old layout is aligned, the new one packed. A one-byte flag at 792 is followed by three
    // filler bytes, so the next value is at 796 there but right after the flag, at 485, here. The
    // same happens at 800 and 804.
    std::memcpy(s + 485, o + 796, 4);
    s[489] = o[800];
    // The last 12 bytes, 804 to 815, close the old image of 816 bytes.
    std::memcpy(s + 490, o + 804, 12);
}
void PlintiInVecchi(const TPlintiVer& p, int32_t versioneLayout, uint8_t* o)
{
    // Zeroed first so that the filler bytes and the unused stretch from 26 to 307 are written as
    // zeros and not as leftovers of the stack.
    std::memset(o, 0, DimPlintiVecchi);
    // Only 22 bytes are copied, against 26 in PlintiDaVecchi, because the next four carry the
    // layout number of the file being written rather than the one held in p.
    std::memcpy(o, p.b, 22);
    std::memcpy(o + 22, &versioneLayout, 4);
    const uint8_t* s = p.b + TPlintiVer::OffStratiNs;
    std::memcpy(o + 308, s, 4 + 480);
    o[792] = s[484];
    std::memcpy(o + 796, s + 485, 4);
    o[800] = s[489];
    std::memcpy(o + 804, s + 490, 12);
}

} // namespace

// ---------------------------------------------------------------------------
// Varie.

void TPreferenzeVerifiche_Varie_Leggi(const TDatiModelloVerifiche& m, TFlusso& s, int32_t v,
                                      TPreferenzeVerifiche_Varie& x)
{
    // Fields are read first and corrected afterwards, even when the value is then thrown away: the
    // bytes are in the file and must be consumed. Only fields under a test such as v >= 110 are
    // really absent from older files. The sequence must match TPreferenzeVerifiche_Varie_Scrivi
    // field by field.
    auto B = [&](TBool& b) { b = s.LeggiBoolean(); };
    auto U = [&](uint8_t& b) { b = s.LeggiByte(); };
    // The record is packed: its floats are assigned, never bound to a float&.
    auto F = [&] { return s.LeggiSingle(); };
    U(x.Metodo_verifica_capacita_portante);
    if (x.Metodo_verifica_capacita_portante == 7 && v < 96)
        x.Metodo_verifica_capacita_portante = 9;
    B(x.Calc_Port_Da_Strat);
    x.qlimd_Slv_bt_A1 = F();
    x.qlimd_Slv_lt_A1 = F();
    // Below 20 the values just read are discarded in favour of 1. This comes before the step for
    // version 30, which copies them.
    if (v < 20) {
        x.Calc_Port_Da_Strat = true;
        x.qlimd_Slv_bt_A1 = x.qlimd_Slv_lt_A1 = 1;
    }
    B(x.Esegui_Verifica_capacita_portante);
    if (v <= 21)
        x.Esegui_Verifica_capacita_portante = false;
    x.qlimd_Slv_bt_A2 = F();
    x.qlimd_Slv_lt_A2 = F();
    // The A2 pair takes over the A1 pair. A version 18 file therefore ends with 1 in all four,
    // since the A1 pair was already corrected.
    if (v < 30) {
        x.qlimd_Slv_bt_A2 = x.qlimd_Slv_bt_A1;
        x.qlimd_Slv_lt_A2 = x.qlimd_Slv_lt_A1;
    }
    U(x.AnniCedimenti);
    U(x.LimCedimentiMillesimi);
    for (TBool* b : {&x.Cedimenti_TA, &x.Cedimenti_Rara, &x.Cedimenti_Freq, &x.Cedimenti_Perm, &x.Perso,
                     &x.Esegui_Verifica_cedimenti, &x.Esegui_Verifica_Port_Bt, &x.Esegui_Martellamento,
                     &x.PERSO_VerMartVisSempreIlForm})
        B(*b);
    // Older files hold a number ten times larger: 40 becomes 4, while 5 would become 0 and is held
    // at 1. This must come before the next step, which stores 4 in the new unit for files up to
    // 32; reversed, that 4 would be divided too and end as 1.
    if (v <= 41)
        x.LimCedimentiMillesimi = static_cast<uint8_t>(std::max(1, x.LimCedimentiMillesimi / 10));
    if (v <= 32) {
        x.AnniCedimenti = AnniCedimentiDefault(m);
        x.LimCedimentiMillesimi = 4;
        // Exactly one of Cedimenti_TA and Cedimenti_Perm is switched on, depending on whether
        // MetodoVerifica is zero.
        x.Cedimenti_TA = m.MetodoVerifica != 0;
        x.Cedimenti_Perm = m.MetodoVerifica == 0;
        x.Cedimenti_Rara = x.Cedimenti_Freq = false;
    }
    if (v <= 37) {
        x.Esegui_Verifica_cedimenti = true;
        x.Esegui_Verifica_Port_Bt = false;
    }
    if (v <= 38)
        x.Esegui_Martellamento = false;
    x.SpessoreGiunto = s.LeggiInteger();
    // Corrected here because the pounding data further down take this thickness as their default.
    if (v <= 38)
        x.SpessoreGiunto = 15;
    for (TBool* b : {&x.Esegui_Solo_Approccio_2, &x.Gerarchia_Resistenze_Progetta, &x.Gerarchia_Resistenze_Verifica,
                     &x.Gerarchia_Resistenze_UltPiaAcc, &x.ControlloRegolatita_Esegui,
                     &x.ControlloRegolatita_VisSempreIlForm, &x.ControlloRegolatita_StimaTipologia})
        B(*b);
    if (v <= 40)
        x.Esegui_Solo_Approccio_2 = true;
    if (v <= 42) {
        // The automatic design is turned off, while the check is on unless the model is a PGA
        // assessment.
        x.Gerarchia_Resistenze_Progetta = false;
        x.Gerarchia_Resistenze_Verifica = !m.ValutazionePGA;
    }
    if (v <= 44)
        x.Gerarchia_Resistenze_UltPiaAcc = false;
    if (v < 48)
        x.ControlloRegolatita_Esegui = x.ControlloRegolatita_VisSempreIlForm = x.ControlloRegolatita_StimaTipologia =
            false;
    // From here on some fields depend on the version for their presence. Reading this one from a
    // version 109 file would take the byte of the next field and shift all the rest.
    if (v >= 110)
        B(x.Fondazioni_miste_6_4_3_3);
    else
        x.Fondazioni_miste_6_4_3_3 = false;
    B(x.ConsideraEffettoInerzialeFondazione);
    B(x.ConsideraEffettoCinematicoSottosuolo);
    B(x.Scorrimento_Esegui);
    // The three switches above are in the file for any version, but the first two count only from
    // 51. Scorrimento_Esegui has its own limit at 56, below.
    if (v <= 50)
        x.ConsideraEffettoInerzialeFondazione = x.ConsideraEffettoCinematicoSottosuolo = false;
    x.Scorrimento_Delta = F();
    x.Scorrimento_AderDren = F();
    x.Scorrimento_AderNoDren = F();
    B(x.Scorrimento_Bt);
    x.Scorrimento_GammaG1 = F();
    x.Scorrimento_GammaG2 = F();
    x.Scorrimento_GammaQ = F();
    x.Scorrimento_SpintaPass = F();
    B(x.Ribaltamento_Esegui);
    x.Ribaltamento_GammaG1 = F();
    x.Ribaltamento_GammaG2 = F();
    x.Ribaltamento_GammaQ = F();
    x.Ribaltamento_SpintaPass = F();
    for (TPuntoS* p : {&x.Ribaltamento_SismaXpos, &x.Ribaltamento_SismaXneg, &x.Ribaltamento_SismaYpos,
                       &x.Ribaltamento_SismaYneg}) {
        p->X = F();
        p->Y = F();
    }
    // Files up to 56 get a complete set of sliding and overturning settings with both checks off,
    // so the user who enables one later starts from sensible factors rather than from stray bytes.
    if (v <= 56) {
        x.Scorrimento_Esegui = false;
        x.Scorrimento_Delta = 24;
        x.Scorrimento_AderDren = x.Scorrimento_AderNoDren = 0;
        x.Scorrimento_Bt = false;
        x.Scorrimento_GammaG1 = 1;
        x.Scorrimento_GammaG2 = 0;
        x.Scorrimento_GammaQ = 0;
        x.Scorrimento_SpintaPass = 0.5f;
        x.Ribaltamento_Esegui = false;
        x.Ribaltamento_GammaG1 = 0.9f;
        x.Ribaltamento_GammaG2 = 0;
        x.Ribaltamento_GammaQ = 0;
        x.Ribaltamento_SpintaPass = 0.5f;
        x.Ribaltamento_SismaXpos = x.Ribaltamento_SismaXneg = x.Ribaltamento_SismaYpos = x.Ribaltamento_SismaYneg = {};
    }
    B(x.PersAncor_Attiva);
    B(x.Gerarchia_Resistenze_DirezSisma);
    B(x.PersAncor_CalcDaMateriali);
    U(x.PersAncor_NumDiam);
    for (TBool* b : {&x.PersAncor_FerSupInMezzeria, &x.PersAncor_FerInfInMezzeria, &x.PersAncor_FerSupDoppiaPiega,
                     &x.PersAncor_FerInfDoppiaPiega, &x.PersAncor_6fiFacciaPil,
                     &x.ControlloRegolatita_EffettoImperfezioni, &x.CalcolaCoeffTeta})
        B(*b);
    // Must precede the step for version 60, which copies this switch: a file up to 56 then gets
    // false in the copies, while 57 to 59 pass on the user's choice.
    if (v <= 56)
        x.PersAncor_Attiva = false;
    if (v <= 57)
        x.Gerarchia_Resistenze_DirezSisma = false;
    if (v < 60) {
        // In 57 to 59 the one main switch stands for the calculation from materials and the upper
        // bars at midspan, so both follow it. The remaining details start off.
        x.PersAncor_CalcDaMateriali = bool(x.PersAncor_Attiva);
        x.PersAncor_NumDiam = 40;
        x.PersAncor_FerSupInMezzeria = bool(x.PersAncor_Attiva);
        x.PersAncor_FerInfInMezzeria = x.PersAncor_FerSupDoppiaPiega = x.PersAncor_FerInfDoppiaPiega =
            x.PersAncor_6fiFacciaPil = false;
    }
    if (v <= 62)
        x.ControlloRegolatita_EffettoImperfezioni = false;
    if (v < 64)
        x.CalcolaCoeffTeta = false;
    x.NumModoBuckling = s.LeggiInteger();
    if (v <= 78)
        x.NumModoBuckling = 1;
    U(x.ModelloTamponamenti);
    if (v < 80)
        x.ModelloTamponamenti = 0;
    // Where the field is absent the choice follows the code of the model: 1 for DM2018, 0 for the
    // others.
    if (v >= 108)
        U(x.ValutazioneAzioneSismicaTamponamenti);
    else
        x.ValutazioneAzioneSismicaTamponamenti = m.Normativa == vantor::TNormativa::DM2018 ? 1 : 0;
    B(x.ControlloRegolatita_LsAvanzato);
    if (v <= 86)
        x.ControlloRegolatita_LsAvanzato = false;
    // Pounding options.
    const float spessoreDefault = static_cast<float>(x.SpessoreGiunto);
    for (auto& e : x.DatiMartel.E) {
        e.V0 = F();
        U(e.B4);
        e.V5 = F();
        e.V9 = F();
        // Files below 90 carry these bytes without usable content, so each entry is read and then
        // replaced: V9 by the highest node level of the model, V0 by the joint thickness.
        if (v < 90) {
            e.V9 = m.QuotaMassimaNodi;
            e.V0 = spessoreDefault;
            e.B4 = 0;
            e.V5 = 0;
        }
        // V13 is in the file only from 101 on. It is read inside the loop because it closes each
        // entry, not the whole group.
        if (v > 100)
            e.V13 = F();
        else
            e.V13 = 0;
    }
    B(x.Cedimenti_SLD);
    x.CedimLimSLD = F();
    if (v < 92) {
        x.Cedimenti_SLD = false;
        x.CedimLimSLD = 50;
    }
    U(x.PersAncor_TipoNormativa);
    if (v <= 98)
        x.PersAncor_TipoNormativa = 0;
    if (v >= 102)
        B(x.VerificaNodiPiede);
    else
        x.VerificaNodiPiede = false;
    // Nine fields arrived together with 103. For older files the limits become 1 and the
    // additional check stays off.
    if (v >= 103) {
        x.qlimd_Slc_bt_A1 = F();
        x.qlimd_Slc_lt_A1 = F();
        x.qlimd_Slc_bt_A2 = F();
        x.qlimd_Slc_lt_A2 = F();
        B(x.Esegui_Verifica_capacita_portante_Sld);
        x.qlimd_Sld_bt_A1 = F();
        x.qlimd_Sld_lt_A1 = F();
        x.qlimd_Sld_bt_A2 = F();
        x.qlimd_Sld_lt_A2 = F();
    } else {
        x.qlimd_Slc_bt_A1 = x.qlimd_Slc_lt_A1 = x.qlimd_Slc_bt_A2 = x.qlimd_Slc_lt_A2 = 1;
        x.qlimd_Sld_bt_A1 = x.qlimd_Sld_lt_A1 = x.qlimd_Sld_bt_A2 = x.qlimd_Sld_lt_A2 = 1;
        x.Esegui_Verifica_capacita_portante_Sld = false;
    }
    if (v >= 104)
        U(x.TipoVerificaDuttilita);
    else
        x.TipoVerificaDuttilita = 0;
    if (v >= 109)
        B(x.VerTaglio_C8_7_2_8);
    else
        x.VerTaglio_C8_7_2_8 = false;
    // A trailing block that exists only up to 100. It must be consumed even though no step here
    // uses it, otherwise the fields after this part would be read from the wrong place.
    if (v <= 100)
        s.LeggiBytes(x.Persi, sizeof x.Persi);
}

void TPreferenzeVerifiche_Varie_Scrivi(TFlusso& s, int32_t v, const TPreferenzeVerifiche_Varie& x)
{
    // Only the presence of fields follows v; values go out as they stand, with no step back to the
    // meaning they had in older versions. The helpers take their argument by value, so no
    // reference to a record field is formed.
    auto B = [&](TBool b) { s.ScriviBoolean(b); };
    auto U = [&](uint8_t b) { s.ScriviByte(b); };
    auto F = [&](float f) { s.ScriviSingle(f); };
    U(x.Metodo_verifica_capacita_portante);
    B(x.Calc_Port_Da_Strat);
    F(x.qlimd_Slv_bt_A1);
    F(x.qlimd_Slv_lt_A1);
    B(x.Esegui_Verifica_capacita_portante);
    F(x.qlimd_Slv_bt_A2);
    F(x.qlimd_Slv_lt_A2);
    U(x.AnniCedimenti);
    U(x.LimCedimentiMillesimi);
    // The list order is the file order and repeats the one in the reader. Inserting a name in one
    // list and not in the other misplaces the rest of the file.
    for (TBool b : {x.Cedimenti_TA, x.Cedimenti_Rara, x.Cedimenti_Freq, x.Cedimenti_Perm, x.Perso,
                    x.Esegui_Verifica_cedimenti, x.Esegui_Verifica_Port_Bt, x.Esegui_Martellamento,
                    x.PERSO_VerMartVisSempreIlForm})
        B(b);
    s.ScriviInteger(x.SpessoreGiunto);
    for (TBool b : {x.Esegui_Solo_Approccio_2, x.Gerarchia_Resistenze_Progetta, x.Gerarchia_Resistenze_Verifica,
                    x.Gerarchia_Resistenze_UltPiaAcc, x.ControlloRegolatita_Esegui,
                    x.ControlloRegolatita_VisSempreIlForm, x.ControlloRegolatita_StimaTipologia})
        B(b);
    if (v >= 110)
        B(x.Fondazioni_miste_6_4_3_3);
    B(x.ConsideraEffettoInerzialeFondazione);
    B(x.ConsideraEffettoCinematicoSottosuolo);
    B(x.Scorrimento_Esegui);
    F(x.Scorrimento_Delta);
    F(x.Scorrimento_AderDren);
    F(x.Scorrimento_AderNoDren);
    B(x.Scorrimento_Bt);
    for (float f : {x.Scorrimento_GammaG1, x.Scorrimento_GammaG2, x.Scorrimento_GammaQ, x.Scorrimento_SpintaPass})
        F(f);
    B(x.Ribaltamento_Esegui);
    for (float f : {x.Ribaltamento_GammaG1, x.Ribaltamento_GammaG2, x.Ribaltamento_GammaQ, x.Ribaltamento_SpintaPass})
        F(f);
    for (const TPuntoS& p : {x.Ribaltamento_SismaXpos, x.Ribaltamento_SismaXneg, x.Ribaltamento_SismaYpos,
                             x.Ribaltamento_SismaYneg}) {
        F(p.X);
        F(p.Y);
    }
    B(x.PersAncor_Attiva);
    B(x.Gerarchia_Resistenze_DirezSisma);
    B(x.PersAncor_CalcDaMateriali);
    U(x.PersAncor_NumDiam);
    for (TBool b : {x.PersAncor_FerSupInMezzeria, x.PersAncor_FerInfInMezzeria, x.PersAncor_FerSupDoppiaPiega,
                    x.PersAncor_FerInfDoppiaPiega, x.PersAncor_6fiFacciaPil, x.ControlloRegolatita_EffettoImperfezioni,
                    x.CalcolaCoeffTeta})
        B(b);
    s.ScriviInteger(x.NumModoBuckling);
    U(x.ModelloTamponamenti);
    if (v >= 108)
        U(x.ValutazioneAzioneSismicaTamponamenti);
    B(x.ControlloRegolatita_LsAvanzato);
    for (const auto& e : x.DatiMartel.E) {
        F(e.V0);
        U(e.B4);
        F(e.V5);
        F(e.V9);
        // Same limit as in the reader: entries have four values up to 100 and five from 101. The
        // trailing Persi block, at the end, has the opposite condition.
        if (v > 100)
            F(e.V13);
    }
    B(x.Cedimenti_SLD);
    F(x.CedimLimSLD);
    U(x.PersAncor_TipoNormativa);
    if (v >= 102)
        B(x.VerificaNodiPiede);
    if (v >= 103) {
        for (float f : {x.qlimd_Slc_bt_A1, x.qlimd_Slc_lt_A1, x.qlimd_Slc_bt_A2, x.qlimd_Slc_lt_A2})
            F(f);
        B(x.Esegui_Verifica_capacita_portante_Sld);
        for (float f : {x.qlimd_Sld_bt_A1, x.qlimd_Sld_lt_A1, x.qlimd_Sld_bt_A2, x.qlimd_Sld_lt_A2})
            F(f);
    }
    if (v >= 104)
        U(x.TipoVerificaDuttilita);
    if (v >= 109)
        B(x.VerTaglio_C8_7_2_8);
    if (v <= 100)
        s.ScriviBytes(x.Persi, sizeof x.Persi);
}

// ---------------------------------------------------------------------------
// Reading.

void LeggiPreferenzeVerificheDaFlusso(const TDatiModelloVerifiche& m, TFlusso& s, TPreferenzeVerifiche& p)
{
    // Clears everything so that parts this file does not fill, such as the old timber duration
    // bytes in a current file, are zero and not leftovers from a previous read.
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    const int32_t v = s.LeggiInteger();
    const int32_t n = s.LeggiInteger();
    // n is the index of the last storey, not the count, so 0 to 51 means 1 to 52 storeys. It is
    // checked before it drives the loop over p.Piano. The message adds 1 in 64 bits, so even the
    // largest 32-bit value does not overflow.
    if (n > 51 || n < 0)
        throw vantor::EFileDanneggiato("File delle preferenze di verifica danneggiato: " +
                                       std::to_string(static_cast<int64_t>(n) + 1) + " piani");
    // An older or shorter file gets the defaults first, because whole sections may be missing from
    // it and those then keep what is set here. A complete current file overwrites what it needs
    // and only its version is recorded.
    if (v < VersionePreferenzeCorrente || n < 51)
        ImpostaPreferenzeVerificheDefault(m, false, p);
    else
        p.Versione = v;
    const vantor::TNormativa norma = m.Normativa;

    // With n equal to 9, storeys 0 to 9 come from the file and 10 to 51 keep the defaults.
    for (int32_t k = 0; k <= n; ++k) {
        auto& pp = p.Piano[k];
        for (const auto& sez : SezioniPiano)
            if (v >= sez.da)
                s.LeggiBytes(pp.b + sez.inizio, sez.dim);
        AggiornaPiano(v, pp);
    }

    // Sld.
    LeggiImg(s, p.Sld);
    // The pattern of all the sections below: read the whole image, then correct only the fields
    // that had no meaning in that version. The correction must follow the read, or the read would
    // undo it.
    if (v <= 20)
        p.Sld.EseguiVerifica = true;
    if (v <= 34)
        p.Sld.VisSempreIlForm = false;
    if (v <= 66) {
        p.Sld.EseguiVerificaR = p.Sld.EseguiVerificaF = p.Sld.EseguiVerificaQ = false;
        p.Sld.Drp_ca_r = p.Sld.Drp_ca_f = p.Sld.Drp_ca_q = 0.002f;
    }
    if (v <= 71) {
        p.Sld.Drp_acc_r = p.Sld.Drp_acc_f = p.Sld.Drp_acc_q = 0.003f;
        p.Sld.Drp_acc_rT = p.Sld.Drp_acc_fT = p.Sld.Drp_acc_qT = 0.002f;
    }
    auto& u = p.Slu;
    // Concrete beams.
    LeggiImg(s, u.TraveCA);
    if (v <= 8)
        u.TraveCA.EseguiVerificaTorsione = true;
    if (v <= 15)
        u.TraveCA.EseguiVerificaTaglioTorsione = false;
    if (v <= 10)
        u.TraveCA.ConsideraSNcopressione = true;
    if (v <= 13)
        u.TraveCA.ConsideraSNtrazioneTraviFond = true;
    // Up to 28 these three switches had the opposite sense. The flips come after the steps for 10
    // and 13, which therefore speak the old language: a version 10 file gets true for
    // ConsideraSNcopressione there and ends with false here.
    if (v <= 28) {
        FlipBit(u.TraveCA.ConsideraM12);
        FlipBit(u.TraveCA.ConsideraSNcopressione);
        FlipBit(u.TraveCA.ConsideraSNtrazioneTraviFond);
        u.TraveCA.ConsideraSNtrazioneTraviElev = true;
    }
    // Equal lower and upper limits leave no range: the cotangent is fixed at 1.
    if (v <= 48)
        u.TraveCA.CotTetaMin = u.TraveCA.CotTetaMax = 1;
    if (v <= 69)
        u.TraveCA.ProgFondSupCampoElas = false;
    // Steel beams.
    if (v >= 10) {
        LeggiImg(s, u.TraveMe);
        u.TraveMe.Perso = false;
        if (v < 52) {
            u.TraveMe.Controfreccia = 0;
            u.TraveMe.Uvar = 300;
            u.TraveMe.Umax = 250;
        }
        if (v < 73) {
            u.TraveMe.Imperf_Dir_Y = u.TraveMe.Imperf_Dir_Z = u.TraveMe.Imperf_Ver_Res = u.TraveMe.Imperf_Ver_Sta =
                false;
            u.TraveMe.Imperf_Ecc_Den = 200;
            u.TraveMe.Ver_Stab_Fles_Tors = u.TraveMe.Ver_Stab_Pann_Anim = false;
        }
    }
    // Timber beams.
    LeggiImg(s, u.TraveLe);
    // The image is read even below 52 just to move past its bytes; the content is then replaced by
    // a fresh record with the default limits.
    if (v < 52) {
        u.TraveLe = TPreferenzeVerifiche_Slu_TraveLe{};
        u.TraveLe.TipoControllo = 1;
        u.TraveLe.Ui = 500;
        u.TraveLe.Ufn = 350;
        u.TraveLe.Uf = 300;
    }
    // Concrete columns.
    LeggiImg(s, u.PilasCA);
    if (v <= 8)
        u.PilasCA.EseguiVerificaTorsione = true;
    if (v <= 15)
        u.PilasCA.EseguiVerificaTaglioTorsione = false;
    if (v <= 48)
        u.PilasCA.CotTetaMin = u.PilasCA.CotTetaMax = 1;
    // The beam settings are corrected together with those of the columns, so this has to wait
    // until both images are in. Moved above the read of u.PilasCA, its column half would be
    // overwritten.
    if (v < 93)
        u.TraveCA.LimitaTaglioSpEl = u.PilasCA.LimitaTaglioSpEl = false;
    if (v < 105)
        u.PilasCA.PassoMaxLeg = 20;
    if (v < 107) {
        u.TraveCA.StrND_ApplicaRaffStaffeEstr = u.PilasCA.StrND_ApplicaRaffStaffeEstr = false;
        u.TraveCA.StrND_PassoMaxStaffeEstr = u.PilasCA.StrND_PassoMaxStaffeEstr = 10;
    }
    if (v <= 13)
        u.PilasCA.EseguiFlessCompRetta = true;
    if (v <= 14)
        u.PilasCA.PercRirMomRes = 0;
    // Steel columns.
    if (v >= 10)
        LeggiImg(s, u.PilasMe);
    if (v <= 9)
        u.PilasMe.EseguiVerificaTorsione = true;
    // Outside the version test of the read above, so it also runs on the defaults of a file below
    // 10 that has no such section.
    if (v < 73) {
        u.PilasMe.Imperf_Dir_Y = u.PilasMe.Imperf_Dir_Z = u.PilasMe.Imperf_Ver_Res = u.PilasMe.Imperf_Ver_Sta = false;
        u.PilasMe.Imperf_Ecc_Den = 200;
        u.PilasMe.Ver_Stab_Pres_Fles = false;
    }
    LeggiImg(s, u.BloccoCassero);
    if (v >= 13) {
        LeggiImg(s, u.IsolatoreSismico);
        // The section exists from 13, but these five settings count only from 61. The older ones
        // in the same image are kept as read.
        if (v < 61) {
            u.IsolatoreSismico.AmplificaSpost20 = true;
            u.IsolatoreSismico.CoefSicNsism = 1.5f;
            u.IsolatoreSismico.CoefSicNEse = 1.5f;
            u.IsolatoreSismico.TrazMaxAuto = false;
            u.IsolatoreSismico.ValUtenteTraz = 0;
        }
    }
    if (v >= 8) {
        auto& w = u.PareteCA;
        LeggiImg(s, w);
        if (v <= 11)
            w.ConsideraSNtraz = true;
        if (v <= 14)
            w.MaxRappMaxMin = 30;
        if (v <= 58)
            w.ConsStressTermVerCompr = true;
        if (v <= 61)
            w.CotTetaMin = w.CotTetaMax = 1;
        if (v <= 65)
            w.Disp_Arm_Unif = true;
        if (v <= 78) {
            w.UniformaDiametri = w.UniformaInterassi = w.UsaDueDiametri = false;
            w.InfittBordiConPil = true;
        }
        if (v <= 82)
            w.UsaSpettroEl_NonDiss = true;
        // The switch became a check input with 115: what older files hold
        // was never the user's reading of a check, the tension counts.
        if (v <= 114)
            w.ConsideraSNtraz = true;
    }
    LeggiImg(s, u.PareteMur);
    if (v >= 26)
        LeggiImg(s, u.PareteMurDM96NL);
    // From 37 on, the same version in which the plinths change to their present layout.
    if (v >= 37)
        LeggiImg(s, u.PareteMurDM08NL);
    LeggiImg(s, u.PareteMurArm);
    if (v <= 27) {
        u.PareteMurArm.Arm_Gerarchia_Resistenze = false;
        u.PareteMurArm.Arm_Coef_Ampl_Mom_Res = 1.5f;
    }
    LeggiImg(s, u.PlateaCA);
    if (v <= 61)
        u.PlateaCA.CotTetaMin = u.PlateaCA.CotTetaMax = 1;
    if (v <= 70)
        u.PlateaCA.ProgFondSupCampoElas = false;
    LeggiImg(s, u.Stc);
    if (v <= 24)
        u.Stc.UsaMonconiSuperiori = false;
    // First half of the rebuild. The second half needs the Stc_Pendrel section, which comes later
    // in the file, and relies on the switches set here.
    if (v <= 64)
        RicostruisciStc1(v, u.Stc);
    LeggiImg(s, u.TraveSer);
    if (v <= 10)
        u.TraveSer.VerIncSezMista = u.TraveSer.VerCamSezMista = false;
    if (v <= 26)
        u.TraveSer.VerSoloElementiSER = false;
    if (v <= 43) {
        u.TraveSer.StaffeAggSimm = true;
        u.TraveSer.TrascRetFase2 = false;
        u.TraveSer.Teta = 40;
    }
    auto& t = u.TraveTbs2;
    if (v >= 97) {
        LeggiImg(s, t);
        // Just this one version has the image with the switch unset in meaning; from 98 on the
        // user's value is kept.
        if (v == 97)
            t.ConsContrTral = true;
        if (v <= 110)
            t.CtgTetaMin = 1;
        if (v <= 111)
            t.FsDefFase1 = 1;
        if (v <= 113)
            t.ModGrecaDefo = false;
    } else {
        // With no section in the file, the composite beam settings are spelled out field by field,
        // including those the steps above correct for files from 97 on. A new default belongs in
        // both places.
        t.EffRitiro = t.EffViscosita = t.VeConnessioni = t.PassOtt = true;
        t.CrociSAndrea = t.AnalSpettrEla = false;
        t.Dist_I_Staffa = 50;
        t.Coef_Beta_Corr = t.Coef_Beta_Diag = 1;
        t.ConsContrTral = true;
        t.CtgTetaMin = 1;
        t.FsDefFase1 = 1;
        t.ModGrecaDefo = false;
    }
    auto& pc = u.PilCompAccCls;
    if (v >= 75) {
        LeggiImg(s, pc);
        // Versions 75 and 76 keep their upper limits as read; only the two minimum values are
        // replaced.
        if (v <= 76) {
            pc.NumMinBarre = 4;
            pc.DiaMinBarre = 8;
        }
    } else {
        pc.TagSoloAcc = false;
        pc.NumMinBarre = 4;
        pc.DiaMinBarre = 8;
        pc.NumMaxBarre = 10;
        pc.DiaMaxBarre = 24;
    }
    auto& e = p.Sle;
    LeggiImg(s, e.TraveCA);
    // Up to 73 the SER beams shared the deflection settings of the concrete beams. They are copied
    // here and not where TraveSer is read, because only now are both sections in memory.
    if (v <= 73) {
        u.TraveSer.Sle_r_esegui = bool(e.TraveCA.Rara.Deformabilita);
        u.TraveSer.Sle_r_freccia = e.TraveCA.Rara.FrecciaMax;
        u.TraveSer.Sle_f_esegui = bool(e.TraveCA.Freq.Deformabilita);
        u.TraveSer.Sle_f_freccia = e.TraveCA.Freq.FrecciaMax;
        u.TraveSer.Sle_p_esegui = bool(e.TraveCA.Perm.Deformabilita);
        u.TraveSer.Sle_p_freccia = e.TraveCA.Perm.FrecciaMax;
    }
    if (v <= 80)
        u.TraveSer.DettagliNTC = false;
    if (v <= 99)
        u.TraveSer.TagliodaMult = false;
    LeggiImg(s, e.TraveLe);
    LeggiImg(s, e.PilasCA);
    // Uses the design code of the model, not anything in the file, to choose the values.
    if (v <= 67)
        RicostruisciSlePilasCA(v, norma, e.PilasCA);
    LeggiImg(s, e.PlateeCA);
    LeggiImg(s, e.Stc);
    if (v >= 36) {
        LeggiImg(s, e.PilasME);
        LeggiImg(s, e.TraveME);
    }
    if (v >= 76) {
        LeggiImg(s, e.Stc_Pendrel);
    } else if (v >= 40) {
        // From 40 to 75 the section is shorter than today's image, so it is read piece by piece.
        // Reading it as one image would swallow bytes of the next section.
        auto& pe = e.Stc_Pendrel;
        pe.AmpMaxFessFreq = s.LeggiSingle();
        pe.AmpMaxFessPerm = s.LeggiSingle();
        pe.Fase1_Def_Esegui = s.LeggiBoolean();
        pe.Fase1_Def_Freccia = s.LeggiSingle();
        LeggiImg(s, pe.Carat);
        LeggiImg(s, pe.Freq);
        LeggiImg(s, pe.Perm);
        // Not part of the older layout, hence set by hand.
        pe.PresSagomati = true;
        // Second half of the rebuild, for 40 to 64. Below 40 there is no such section and the
        // result of RicostruisciStc1 is final.
        if (v <= 64)
            RicostruisciStc2(v, u.Stc, pe);
    }
    if (v >= 68) {
        LeggiImg(s, e.PareteCA);
    } else {
        // Below 68 wall checks are off, with limits by code: for Rara 0.5, 0.7 and 0.5 under
        // Eurocodici, 0.6, 0.8 and 0.4 otherwise. For Freq and Perm the concrete factor outside
        // Eurocodici is 0.45.
        const bool c3 = norma == vantor::TNormativa::Eurocodici;
        auto set = [](TPreferenzeVerificheSlePilasCond& c, float cls, float acc, float amp) {
            c.TensioniEse = false;
            c.Fessurazione = false;
            c.CoefTensLimCLS = cls;
            c.CoefTensLimACC = acc;
            c.AmpiezzaMax = amp;
        };
        set(e.PareteCA.Rara, c3 ? .5f : .6f, c3 ? .7f : .8f, c3 ? .5f : .4f);
        set(e.PareteCA.Freq, c3 ? .5f : .45f, c3 ? .7f : .8f, c3 ? .5f : .4f);
        set(e.PareteCA.Perm, c3 ? .5f : .45f, c3 ? .7f : .8f, c3 ? .5f : .4f);
    }
    // Below 17 the part is absent and keeps the defaults. The fields are read one by one, so its
    // size in the file depends on the version.
    if (v >= 17)
        ConVarieAllineate(p, [&](TPreferenzeVerifiche_Varie& x) { TPreferenzeVerifiche_Varie_Leggi(m, s, v, x); });
    // The same section has two places in the file: here for 53 to 55, after the plinths from 56.
    // For later files the reset is harmless because the second read overwrites it.
    if (v >= 53 && v <= 55)
        LeggiImg(s, p.Ovrum);
    else
        p.Ovrum = TPreferenzeVerifiche_Ovrum{};
    p.LungCommFer = s.LeggiInteger();
    p.perso = s.LeggiByte();
    p.EstensMaxDiam = s.LeggiBoolean();
    // The single fields from here on are each guarded by their own version. Where one is missing,
    // the value comes from the model or from a fixed choice.
    if (v >= 94)
        p.TelSpezzaSeDyMax = s.LeggiSingle();
    else
        p.TelSpezzaSeDyMax = m.TelSpezzaSeDyMaxDisegno;
    if (v >= 95)
        p.Graficizza_Aste_Acciaio = s.LeggiBoolean();
    else
        p.Graficizza_Aste_Acciaio = true;
    p.GeneraSTC = s.LeggiBoolean();
    if (v >= 89)
        p.GeneraSTC_Rettilineo = s.LeggiBoolean();
    if (v >= 106)
        p.VerDiamTravi = s.LeggiBoolean();
    else
        p.VerDiamTravi = false;
    if (v >= 113)
        p.VerNodoUsaCirc_7_2019 = s.LeggiBoolean();
    else
        p.VerNodoUsaCirc_7_2019 = false;
    if (v >= 37) {
        LeggiImg(s, p.Plinti);
    } else {
        // Files below 37 hold the old aligned image. It goes through a local buffer because its
        // offsets differ from those of p.Plinti.
        uint8_t vecchi[DimPlintiVecchi];
        s.LeggiBytes(vecchi, sizeof vecchi);
        PlintiDaVecchi(vecchi, p.Plinti);
    }
    // A count of zero strata is raised to one, so later code finds at least one layer.
    if (p.Plinti.StratiNs() == 0)
        p.Plinti.SetStratiNs(1);
    if (v >= 56)
        LeggiImg(s, p.Ovrum);
    auto& x = p.Xlam;
    if (v >= 84) {
        x.STA_BXY = s.LeggiSingle();
        x.lim_VD_Istantanea = s.LeggiInteger();
        x.lim_VD_FinaleNetta = s.LeggiInteger();
        x.lim_VD_Finale = s.LeggiInteger();
        // Version 84 has the four numbers but not yet the six switches, which are turned off. They
        // are stored from 85.
        if (v == 84)
            x.Def_R = x.Def_F = x.Def_P = x.Res_R = x.Res_F = x.Res_P = false;
    } else {
        x.STA_BXY = 1;
        x.lim_VD_Istantanea = 300;
        x.lim_VD_FinaleNetta = 250;
        x.lim_VD_Finale = 200;
    }
    if (v >= 85)
        for (TBool* b : {&x.Def_R, &x.Def_F, &x.Def_P, &x.Res_R, &x.Res_F, &x.Res_P})
            *b = s.LeggiBoolean();
    // Only 88 to 90 hold these bytes. In 88 there is one per element, from 89 two side by side, so
    // the second read sits inside the loop.
    if (v >= 88 && v <= 90) {
        for (auto& coppia : p.OLD_DurAzElemLegno) {
            coppia[0] = s.LeggiByte();
            if (v >= 89)
                coppia[1] = s.LeggiByte();
        }
        // Version 88 had no second byte, so it is set to zero.
        if (v == 88)
            for (auto& coppia : p.OLD_DurAzElemLegno)
                coppia[1] = 0;
    }
    // Runs on both layouts, after conversion, and before the test for a block that was never
    // filled, which looks at the updated values.
    AggiornaPlinti(p.Plinti);
    // Older versions of the program saved the plinth block without ever
    // filling its defaults: zero covers, bar limits and pile safety factor
    // would let any plinth pass. Such a block gets the defaults of the
    // model's code; the strata column chosen stays.
    if (PreferenzePlintiMaiImpostate(p.Plinti)) {
        // Saved first because the call that follows rewrites the whole block. It is put back
        // afterwards, with at least one stratum.
        const int32_t ns = p.Plinti.StratiNs();
        ImpostaPreferenzePlintiPredefinite(m.Normativa, m.ClasseUso, m.CategoriaSuolo, false, p.Plinti,
                                           m.AccelerazioneProgetto);
        p.Plinti.SetStratiNs(ns > 0 ? ns : 1);
    }
    // Every size matches in a file of random bytes: its values give it away.
    const std::string fuori = ValoreNonValidoPreferenzeVerifiche(p);
    if (!fuori.empty())
        throw vantor::EFileDanneggiato("File delle preferenze di verifica danneggiato: valori non validi (" + fuori +
                                       ")");
}

// Returns the name of the first group holding an impossible value, or an empty string when none is
// found. It does not change p. The names go into the error text shown to the user, hence the
// wording in Italian.
std::string ValoreNonValidoPreferenzeVerifiche(const TPreferenzeVerifiche& p)
{
    // Values are copied out: the records are packed.
    auto sino = [](std::initializer_list<TBool> l) {
        // Looks at the raw byte: a switch may hold 0 or 1 and nothing else, whereas a conversion
        // to bool would accept 200 as true.
        for (TBool b : l)
            if (b.v > 1)
                return false;
        return true;
    };
    auto finiti = [](std::initializer_list<float> l) {
        // Rejects infinities and NaN but sets no range, so an unusual yet finite number passes.
        for (float x : l)
            if (!std::isfinite(x))
                return false;
        return true;
    };
    const auto& d = p.Sld;
    const auto& u = p.Slu;
    const auto& x = p.Varie;
    if (!sino({d.ModoOndulatorio, d.EseguiVerifica, d.VisSempreIlForm, d.EseguiResistenza, d.EseguiVerificaR,
               d.EseguiVerificaF, d.EseguiVerificaQ}) ||
        !finiti({d.Drp, d.Drp_ca_r, d.Drp_ca_f, d.Drp_ca_q, d.Drp_acc_r, d.Drp_acc_f, d.Drp_acc_q, d.Drp_acc_rT,
                 d.Drp_acc_fT, d.Drp_acc_qT}))
        return "verifiche SLD";
    const auto& tc = u.TraveCA;
    const auto& tm = u.TraveMe;
    const auto& pc = u.PilasCA;
    const auto& pm = u.PilasMe;
    const auto& is = u.IsolatoreSismico;
    const auto& wc = u.PareteCA;
    const auto& wm = u.PareteMur;
    const auto& w96 = u.PareteMurDM96NL;
    const auto& w08 = u.PareteMurDM08NL;
    const auto& pl = u.PlateaCA;
    const auto& st = u.Stc;
    const auto& se = u.TraveSer;
    const auto& tb = u.TraveTbs2;
    // A switch added to one of these records is checked only if its name is added here; nothing in
    // the types enforces it.
    if (!sino({tc.ConsideraM12, tc.EseguiVerificaTorsione, tc.ConsideraSNcopressione, tc.EseguiVerificaTaglioTorsione,
               tc.ConsideraSNtrazioneTraviFond, tc.ConsideraSNtrazioneTraviElev, tc.ProgFondSupCampoElas,
               tc.LimitaTaglioSpEl, tc.StrND_ApplicaRaffStaffeEstr, tc.FondiBlocchiConsideraResistenze,
               tm.Imperf_Dir_Y, tm.Imperf_Dir_Z, tm.Imperf_Ver_Res, tm.Imperf_Ver_Sta, tm.Ver_Stab_Fles_Tors,
               tm.Ver_Stab_Pann_Anim, tm.Ver_Res_Ela, tm.UsaEC3_6_41, pc.EseguiVerificaTorsione,
               pc.EseguiFlessCompRetta, pc.EseguiVerificaTaglioTorsione, pc.LimitaTaglioSpEl,
               pc.StrND_ApplicaRaffStaffeEstr, pc.FondiBlocchiConsideraResistenze, pm.EseguiVerificaTorsione,
               pm.Imperf_Dir_Y, pm.Imperf_Dir_Z, pm.Imperf_Ver_Res, pm.Imperf_Ver_Sta, pm.Ver_Stab_Pres_Fles,
               pm.Ver_Res_Ela, pm.UsaEC3_6_41, u.BloccoCassero.ConsideraFormulazioneDM2018, is.EseguiVerifica3274,
               is.ConsSovrastruZona4, is.AmplificaSpost20, is.TrazMaxAuto, wc.EseguiVerTag, wc.ConsideraSNtraz,
               wc.ConsStressTermVerCompr, wc.Disp_Arm_Unif, wc.UniformaDiametri, wc.UniformaInterassi,
               wc.UsaDueDiametri, wc.InfittBordiConPil, wc.UsaSpettroEl_NonDiss, wm.VerEC6, wm.VerTaglDiag,
               wm.EseguiVerificaFuoriPiano, wm.VerCarVertVento, wm.VerSnell, wm.VerEccen,
               wm.EscludiElementiNonIdonei, w96.EseguiCarVertVen, w96.EseguiPreFle, w96.EseguiTaglio,
               w96.EseguiEccentricita, w96.EseguiAzOrt, w08.EseguiCarVertVen, w08.EseguiEccentricita,
               w08.EseguiVerificaFuoriPiano, w08.EseguiPreFle, w08.EseguiTaglio,
               u.PareteMurArm.Arm_Gerarchia_Resistenze, pl.EsegueVerSezPor, pl.MediaSollecitazioni,
               pl.ProgFondSupCampoElas, st.ControllaHMin, st.SoloFerriDiritti, st.UsaMonconiSuperiori,
               se.VeRitiro, se.VeDt, se.VeConnessioni, se.Tranciamento, se.ContrGeomArm, se.AddConn, se.PassOtt,
               se.CarPermPrec, se.VerIncSezMista, se.VerCamSezMista, se.VerSoloElementiSER, se.StaffeAggSimm,
               se.TrascRetFase2, se.Sle_r_esegui, se.Sle_f_esegui, se.Sle_p_esegui, se.DettagliNTC,
               se.TagliodaMult, se.FuoriPiano, tb.EffRitiro, tb.EffViscosita, tb.VeConnessioni, tb.PassOtt,
               tb.CrociSAndrea, tb.AnalSpettrEla, tb.ConsContrTral, tb.ModGrecaDefo, u.PilCompAccCls.TagSoloAcc}) ||
        !finiti({tc.CotTetaMin, tc.CotTetaMax, tc.StrND_PassoMaxStaffeEstr, pc.CotTetaMin, pc.CotTetaMax,
                 pc.PassoMaxLeg, pc.StrND_PassoMaxStaffeEstr, is.CoefSicNsism, is.CoefSicNEse, is.ValUtenteTraz,
                 wc.CotTetaMin, wc.CotTetaMax, wm.VerEC6_CarVento, wm.FsuHmin, w96.CarVento, w96.RappAmmEffParOrt,
                 u.PareteMurArm.Arm_Coef_Ampl_Mom_Res, pl.CotTetaMin, pl.CotTetaMax, se.Teta, se.Sle_r_freccia,
                 se.Sle_f_freccia, se.Sle_p_freccia, tb.Coef_Beta_Corr, tb.Coef_Beta_Diag, tb.CtgTetaMin,
                 tb.FsDefFase1, u.PilCompAccCls.FiT}) ||
        !(u.PilCompAccCls.FiT >= 0 && u.PilCompAccCls.FiT <= 10))
        return "verifiche SLU";
    // The braces copy the three combinations before the loop, which keeps packed fields from being
    // bound to references. Beams have a deflection check that columns lack, hence two separate
    // lambdas.
    auto trave = [&](const TPreferenzeVerificheSleTrave& t) {
        for (const auto& c : {t.Rara, t.Freq, t.Perm})
            if (!sino({c.TensioniEse, c.Deformabilita, c.Fessurazione}) ||
                !finiti({c.CoefTensLimCLS, c.CoefTensLimACC, c.FrecciaMax, c.AmpiezzaMax}))
                return false;
        return true;
    };
    auto pilastro = [&](const TPreferenzeVerificheSlePilas& t) {
        for (const auto& c : {t.Rara, t.Freq, t.Perm})
            if (!sino({c.TensioniEse, c.Fessurazione}) || !finiti({c.CoefTensLimCLS, c.CoefTensLimACC, c.AmpiezzaMax}))
                return false;
        return true;
    };
    const auto& e = p.Sle;
    const auto& pe = e.Stc_Pendrel;
    // The results are gathered in one flag because this section has its own shape: common values
    // first, then three combinations.
    bool pendrel = sino({pe.Fase1_Def_Esegui, pe.PresSagomati}) &&
                   finiti({pe.AmpMaxFessFreq, pe.AmpMaxFessPerm, pe.Fase1_Def_Freccia});
    for (const auto& c : {pe.Carat, pe.Freq, pe.Perm})
        pendrel = pendrel && sino({c.Fase2_Def_Esegui}) && finiti({c.Fase2_Def_Freccia, c.Fase2_Def_Freccia_Sbalzi});
    if (!trave(e.TraveCA) || !trave(e.TraveLe) || !trave(e.PlateeCA) || !trave(e.Stc) || !trave(e.TraveME) ||
        !pilastro(e.PilasCA) || !pilastro(e.PilasME) || !pilastro(e.PareteCA) || !pendrel)
        return "verifiche SLE";
    // Values from a file below 17 come from the defaults and go through the same test.
    if (!sino({x.Calc_Port_Da_Strat, x.Esegui_Verifica_capacita_portante, x.Cedimenti_TA, x.Cedimenti_Rara,
               x.Cedimenti_Freq, x.Cedimenti_Perm, x.Esegui_Verifica_cedimenti, x.Esegui_Verifica_Port_Bt,
               x.Esegui_Martellamento, x.Esegui_Solo_Approccio_2, x.Gerarchia_Resistenze_Progetta,
               x.Gerarchia_Resistenze_Verifica, x.Gerarchia_Resistenze_UltPiaAcc, x.ControlloRegolatita_Esegui,
               x.ControlloRegolatita_VisSempreIlForm, x.ControlloRegolatita_StimaTipologia,
               x.ConsideraEffettoInerzialeFondazione, x.ConsideraEffettoCinematicoSottosuolo,
               x.Fondazioni_miste_6_4_3_3, x.Scorrimento_Esegui, x.Scorrimento_Bt, x.Ribaltamento_Esegui,
               x.PersAncor_Attiva, x.Gerarchia_Resistenze_DirezSisma, x.PersAncor_CalcDaMateriali,
               x.PersAncor_FerSupInMezzeria, x.PersAncor_FerInfInMezzeria, x.PersAncor_FerSupDoppiaPiega,
               x.PersAncor_FerInfDoppiaPiega, x.PersAncor_6fiFacciaPil, x.ControlloRegolatita_EffettoImperfezioni,
               x.CalcolaCoeffTeta, x.ControlloRegolatita_LsAvanzato, x.Cedimenti_SLD,
               x.Esegui_Verifica_capacita_portante_Sld, x.VerificaNodiPiede, x.VerTaglio_C8_7_2_8}) ||
        !finiti({x.qlimd_Slv_bt_A1, x.qlimd_Slv_lt_A1, x.qlimd_Slv_bt_A2, x.qlimd_Slv_lt_A2, x.Scorrimento_Delta,
                 x.Scorrimento_AderDren, x.Scorrimento_AderNoDren, x.Scorrimento_GammaG1, x.Scorrimento_GammaG2,
                 x.Scorrimento_GammaQ, x.Scorrimento_SpintaPass, x.Ribaltamento_GammaG1, x.Ribaltamento_GammaG2,
                 x.Ribaltamento_GammaQ, x.Ribaltamento_SpintaPass, x.CedimLimSLD, x.qlimd_Slc_bt_A1,
                 x.qlimd_Slc_lt_A1, x.qlimd_Slc_bt_A2, x.qlimd_Slc_lt_A2, x.qlimd_Sld_bt_A1, x.qlimd_Sld_lt_A1,
                 x.qlimd_Sld_bt_A2, x.qlimd_Sld_lt_A2}))
        return "fondazioni e impostazioni varie";
    const auto& o = p.Ovrum;
    const auto& xl = p.Xlam;
    if (!sino({o.EseguiValidita, o.Valid_Auto, xl.Def_R, xl.Def_F, xl.Def_P, xl.Res_R, xl.Res_F, xl.Res_P,
               p.EstensMaxDiam, p.Graficizza_Aste_Acciaio, p.GeneraSTC, p.GeneraSTC_Rettilineo, p.VerDiamTravi,
               p.VerNodoUsaCirc_7_2019}) ||
        !finiti({xl.STA_BXY, p.TelSpezzaSeDyMax}))
        return "opzioni generali";
    return {};
}

void LeggiPreferenzeVerifiche(const TDatiModelloVerifiche& m, const fs::path& nome, bool conSuffisso,
                              TPreferenzeVerifiche& p)
{
    // With the suffix, the current name has priority and the old ending .PrefVer is tried only
    // when the current file does not exist. Without it, nome is taken literally.
    fs::path file = conSuffisso ? fs::path(nome.string() + ".PreferenzeVerifiche") : nome;
    if (conSuffisso && !fs::exists(file) && fs::exists(nome.string() + ".PrefVer"))
        file = nome.string() + ".PrefVer";
    // A missing file is a normal case, not an error: the defaults apply and no message is shown.
    if (!fs::exists(file)) {
        ImpostaPreferenzeVerificheDefault(m, false, p);
        return;
    }
    try {
        vantor::TFlussoMemoria s;
        s.CaricaDaFile(file);
        // Reads into a separate record so that p changes only after the whole file has been read
        // and checked. It is on the heap because the storey blocks alone take more than 250,000
        // bytes: 52 storeys of 4932.
        auto tmp = std::make_unique<TPreferenzeVerifiche>();
        LeggiPreferenzeVerificheDaFlusso(m, s, *tmp);
        p = *tmp;
    } catch (const vantor::EMovra& e) {
        // A damaged, short or unreadable file: nothing read survives. The
        // next save would write the defaults into the archive, so the user
        // must know before signing anything checked with them.
        ImpostaPreferenzeVerificheDefault(m, false, p);
        vantor::dialoghi().Messaggio(
            "Le preferenze delle verifiche salvate nell'archivio sono danneggiate o vuote (" + e.Messaggio() +
                ") e sono state riportate ai valori predefiniti: verifiche SLD, verifiche SLU (travi, pilastri, "
                "pareti, platee, solai, plinti, elementi in acciaio e legno), verifiche SLE, opzioni delle "
                "fondazioni e impostazioni varie. Controllarle prima di eseguire le verifiche e di salvare "
                "l'archivio.",
            vantor::TTipoMessaggio::Avviso);
    }
}

void LeggiPreferenzeVerifiche(const TDatiModelloVerifiche& m, const fs::path& nome, bool conSuffisso)
{
    // Works on the shared record returned by PreferenzeVerifiche(), so the result is visible to
    // all its users.
    LeggiPreferenzeVerifiche(m, nome, conSuffisso, PreferenzeVerifiche());
}

// ---------------------------------------------------------------------------
// Writing.

void ScriviPreferenzeVerificheSuFlusso(const TDatiModelloVerifiche& m, int32_t t, TFlusso& s, TPreferenzeVerifiche& p)
{
    // Zero is allowed and stands for the current version. The check comes before any change to p
    // or to the stream.
    if (t < 0 || t > VersionePreferenzeCorrente)
        throw vantor::ERangeError("versione delle preferenze di verifica " + std::to_string(t));
    // An explicit version also passes the plinth block of p through DefaultPlinti, with its keep
    // argument false, before it is written. Zero writes the block as it is. Asking for the current
    // version by number is therefore not the same as passing 0, and in both cases p.Versione
    // changes in the caller's record.
    if (t != 0) {
        p.Versione = t;
        DefaultPlinti(m.Normativa, m.ClasseUso, m.CategoriaSuolo, false, p.Plinti, m.AccelerazioneProgetto);
    } else {
        p.Versione = VersionePreferenzeCorrente;
        t = VersionePreferenzeCorrente;
    }
    s.ScriviInteger(p.Versione);
    // Index of the last storey: the reader loops up to and including it, so this announces 52
    // storeys, which must match the length of p.Piano.
    s.ScriviInteger(51);
    for (const auto& pp : p.Piano)
        for (const auto& sez : SezioniPiano)
            if (t >= sez.da)
                s.ScriviBytes(pp.b + sez.inizio, sez.dim);
    const auto& u = p.Slu;
    // From here the order and the version tests must mirror LeggiPreferenzeVerificheDaFlusso. The
    // file has no section marks, so a test that differs by one version makes the files of that
    // version unreadable.
    ScriviImg(s, p.Sld);
    ScriviImg(s, u.TraveCA);
    if (t >= 10)
        ScriviImg(s, u.TraveMe);
    ScriviImg(s, u.TraveLe);
    ScriviImg(s, u.PilasCA);
    if (t >= 10)
        ScriviImg(s, u.PilasMe);
    ScriviImg(s, u.BloccoCassero);
    if (t >= 13)
        ScriviImg(s, u.IsolatoreSismico);
    if (t >= 8)
        ScriviImg(s, u.PareteCA);
    ScriviImg(s, u.PareteMur);
    if (t >= 26)
        ScriviImg(s, u.PareteMurDM96NL);
    if (t >= 37)
        ScriviImg(s, u.PareteMurDM08NL);
    ScriviImg(s, u.PareteMurArm);
    ScriviImg(s, u.PlateaCA);
    ScriviImg(s, u.Stc);
    ScriviImg(s, u.TraveSer);
    if (t >= 97)
        ScriviImg(s, u.TraveTbs2);
    if (t >= 75)
        ScriviImg(s, u.PilCompAccCls);
    const auto& e = p.Sle;
    ScriviImg(s, e.TraveCA);
    ScriviImg(s, e.TraveLe);
    ScriviImg(s, e.PilasCA);
    ScriviImg(s, e.PlateeCA);
    ScriviImg(s, e.Stc);
    if (t >= 36) {
        ScriviImg(s, e.PilasME);
        ScriviImg(s, e.TraveME);
    }
    if (t >= 76) {
        ScriviImg(s, e.Stc_Pendrel);
    } else if (t >= 40) {
        const auto& pe = e.Stc_Pendrel;
        s.ScriviSingle(pe.AmpMaxFessFreq);
        s.ScriviSingle(pe.AmpMaxFessPerm);
        s.ScriviBoolean(pe.Fase1_Def_Esegui);
        s.ScriviSingle(pe.Fase1_Def_Freccia);
        ScriviImg(s, pe.Carat);
        ScriviImg(s, pe.Freq);
        ScriviImg(s, pe.Perm);
    }
    if (t >= 68)
        ScriviImg(s, e.PareteCA);
    if (t >= 17)
        ConVarieAllineate(p, [&](TPreferenzeVerifiche_Varie& x) { TPreferenzeVerifiche_Varie_Scrivi(s, t, x); });
    if (t >= 53 && t <= 55)
        ScriviImg(s, p.Ovrum);
    s.ScriviInteger(p.LungCommFer);
    s.ScriviByte(p.perso);
    s.ScriviBoolean(p.EstensMaxDiam);
    if (t >= 94)
        s.ScriviSingle(p.TelSpezzaSeDyMax);
    if (t >= 95)
        s.ScriviBoolean(p.Graficizza_Aste_Acciaio);
    s.ScriviBoolean(p.GeneraSTC);
    if (t >= 89)
        s.ScriviBoolean(p.GeneraSTC_Rettilineo);
    if (t >= 106)
        s.ScriviBoolean(p.VerDiamTravi);
    if (t >= 113)
        s.ScriviBoolean(p.VerNodoUsaCirc_7_2019);
    if (t >= 37) {
        ScriviImg(s, p.Plinti);
    } else {
        uint8_t vecchi[DimPlintiVecchi];
        // The old image carries its own layout number: 2 up to version 27, 3 from 28 to 36.
        PlintiInVecchi(p.Plinti, t <= 27 ? 2 : 3, vecchi);
        s.ScriviBytes(vecchi, sizeof vecchi);
    }
    // The second place of the section. The two tests exclude each other, so it is written at most
    // once, and not at all below 53.
    if (t >= 56)
        ScriviImg(s, p.Ovrum);
    const auto& x = p.Xlam;
    if (t >= 84) {
        s.ScriviSingle(x.STA_BXY);
        s.ScriviInteger(x.lim_VD_Istantanea);
        s.ScriviInteger(x.lim_VD_FinaleNetta);
        s.ScriviInteger(x.lim_VD_Finale);
    }
    if (t >= 85)
        for (TBool b : {x.Def_R, x.Def_F, x.Def_P, x.Res_R, x.Res_F, x.Res_P})
            s.ScriviBoolean(b);
    // The bytes held since reading are given back only to the three versions that know them, with
    // one or two per element as in the reader.
    if (t >= 88 && t <= 90)
        for (const auto& coppia : p.OLD_DurAzElemLegno) {
            s.ScriviByte(coppia[0]);
            if (t >= 89)
                s.ScriviByte(coppia[1]);
        }
}

void ScriviPreferenzeVerifiche(const TDatiModelloVerifiche& m, int32_t t, bool conSuffisso, const fs::path& nome,
                               TPreferenzeVerifiche& p)
{
    // Writes under the current name only, never .PrefVer. Since reading prefers this name, an old
    // file left beside it is ignored from then on.
    const fs::path file = conSuffisso ? fs::path(nome.string() + ".PreferenzeVerifiche") : nome;
    vantor::TFlussoMemoria s;
    // The content is built in memory first: a version out of range throws before the file on disk
    // is touched.
    ScriviPreferenzeVerificheSuFlusso(m, t, s, p);
    s.SalvaSuFile(file);
}

void ScriviPreferenzeVerifiche(const TDatiModelloVerifiche& m, int32_t t, bool conSuffisso, const fs::path& nome)
{
    // Saves the shared record. As in the overload above, the call may change it, not just read it.
    ScriviPreferenzeVerifiche(m, t, conSuffisso, nome, PreferenzeVerifiche());
}

} // namespace checkdata

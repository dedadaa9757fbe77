/*
 * Builds the sheets of strengthened concrete members: two elevations of a jacketed column, the
 * elevation of an enlarged beam or the plan of a widened foundation beam, set beside the section
 * detail. From a model element, the section and strengthening types are looked up and checked; a
 * failed check ends in the sheet's Errore, otherwise a sheet function places titles, views and
 * section. The views append to one shared TDisegnoConsolidamento and return the positions, labels
 * and bars they laid out. Lengths are in cm and bar diameters in mm, hence the divisions by 10.
 * The layer list is completed last, once the parts have declared theirs.
 */
#include "drawings/rinforzi/UGraficizz_Consolid_Tavole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawings/testi/UTestoPassoFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriTravata_Campata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::rinforzi {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

using namespace checkdata;

namespace {

constexpr float TvkPi = std::numbers::pi_v<float>;
// A callout's two texts stand 10 either side of its line, 10 high: its line
// 20 under a dimension's line keeps its upper text 5 clear of it.
constexpr float kStaccoRichiamiQuota = 20;

std::string TvI(long v) { return std::to_string(v); }
// Whole part of v, as text.
std::string TvT(float v) { return std::to_string(static_cast<long>(std::trunc(v))); }
// A value that does not compare counts as greater than 0 and as not less than 1.
bool TvPositivo(float v) { return !(v <= 0); }
bool TvMenoDiUno(float v) { return v < 1; }

void TvLinea(TDisegnoConsolidamento& c, TPointS a, TPointS b, TGestDatLayer liv, bool nascosta = false)
{
    c.Linee.push_back({a, b, nascosta ? LineaNascosta : LineaContinua, liv});
}
void TvTesto(TDisegnoConsolidamento& c, TPointS p, const std::string& t, const std::string& all, float h, float rot,
           TGestDatLayer liv)
{
    c.Testi.push_back({p, t, all, h, rot, liv});
}
void TvQuota(TDisegnoConsolidamento& c, TPointS a, TPointS b, const std::string& t) { c.Quote.push_back({a, b, t}); }
// A dimension whose text is its truncated x distance, none when that is 0.
void TvQuotaX(TDisegnoConsolidamento& c, TPointS a, TPointS b)
{
    // The distance is cut to whole units before the test, so a stretch of 0.9 gets no dimension
    // and one of 149.8 reads "149".
    const float d = std::trunc(std::fabs(b.X - a.X));
    if (d != 0) TvQuota(c, a, b, TvT(d));
}

TPointS TvPiu(TPointS a, TPointS b, float k = 1) { return {a.X + k * b.X, a.Y + k * b.Y}; }
float TvDist(TPointS a, TPointS b) { return std::hypot(b.X - a.X, b.Y - a.Y); }
// Two coinciding points give the zero vector instead of a division by zero: extensions and offsets
// built on it then collapse onto the point itself.
TPointS TvVersore(TPointS a, TPointS b)
{
    const float l = TvDist(a, b);
    return l > 0 ? TPointS{(b.X - a.X) / l, (b.Y - a.Y) / l} : TPointS{0, 0};
}
// The segment at signed distance s, positive on the left of a → b.
TTrattoFerro TvParallelo(TPointS a, TPointS b, float s)
{
    // The normal is the direction turned 90° to the left. On a beam drawn from left to right a
    // positive s therefore lies above the line and a negative one below; on a column bar drawn
    // upwards a positive s lies to its left.
    const TPointS u = TvVersore(a, b), n{-u.Y, u.X};
    return {TvPiu(a, n, s), TvPiu(b, n, s)};
}
float TvAngolo(TPointS a, TPointS b) { return std::atan2(b.Y - a.Y, b.X - a.X); }

// The label "NØD" of segment a → b (offset +10) and its side text (−10).
void TvEtichetta(TDisegnoConsolidamento& c, TPointS a, TPointS b, const std::string& etichetta,
               const std::string& testo)
{
    auto scrivi = [&](float s, const std::string& t) {
        const auto o = TvParallelo(a, b, s);
        // The midpoint adds half of the absolute differences to A, so it falls on the segment when
        // B lies to the right of and above A. Callers pass their bars that way round. For (0,0) →
        // (0,300) and s = 10 the text stands at (-10,150), turned by 90°.
        const TPointS p{o.A.X + std::fabs(o.B.X - o.A.X) / 2, o.A.Y + std::fabs(o.B.Y - o.A.Y) / 2};
        TvTesto(c, p, t, "CC", 10, TvAngolo(o.A, o.B), GDL_LIV_VuVID_ArmLong);
    };
    scrivi(10, etichetta);
    if (!testo.empty()) scrivi(-10, testo);
}

void TvDichiara(TDisegnoConsolidamento& c, TGestDatLayer l)
{
    // A layer is declared once and keeps the place of its first declaration, because the list is
    // also the order of declaration.
    if (std::find(c.Livelli.begin(), c.Livelli.end(), l) == c.Livelli.end()) c.Livelli.push_back(l);
}

} // namespace

// ---------------------------------------------------------------------------

TMaterialiSovrapposizione MaterialiSovrapposizione(const nubrel::TInputMovra& m, int cls, int acciaio,
                                                   bool buonaAderenza)
{
    TMaterialiSovrapposizione r;
    r.BuonaAderenza = buonaAderenza;
    r.Norma = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
    const auto& mat = m.EditorMateriali;
    // Material numbers count from 1 to 10. A number outside that range leaves the record's default
    // strengths and factors in place, and a partial factor of 0 or less does not replace the
    // default, so the anchorage formula is not given a zero divisor from here.
    if (cls >= 1 && cls <= 10) {
        const auto& k = mat.Cls(cls);
        r.fck = k.fck;
        r.fctk = k.fctk005;
        if (k.GammaMc > 0) r.GammaC = k.GammaMc;
    }
    if (acciaio >= 1 && acciaio <= 10) {
        const auto& a = mat.AcciaioArm(acciaio);
        r.fyk = a.fyk;
        if (a.GammaS > 0) r.GammaS = a.GammaS;
    }
    return r;
}

// Returns the lap in cm for a diameter in mm. For Ø16 the floor is 50 · 16 = 800 mm, so the result
// is 80 cm at least; if the anchorage routine gives 950 mm the result is 95 cm. A diameter of 0 or
// less has no lap.
float LunghezzaSovrapposizioneConsolidamento(int D, const TMaterialiSovrapposizione& m)
{
    if (D <= 0) return 0;
    // The beam lines' routine under the Italian rule with fifty diameters:
    // the multiple is a floor, the code's design anchorage length lbd
    // (NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.4) is never undercut.
    checks::TAncoraggioBarra a;
    a.BuonaAderenza = m.BuonaAderenza;
    float riduzione = 0;
    const float mm = checks::CalcolaLunghezzaAncoraggio(0, 0, 0, 0, 1, 50, m.fyk, m.fck, m.fctk, m.GammaC, m.GammaS,
                                                        static_cast<float>(D), 0, 0, riduzione, a, m.Norma);
    return std::max(mm, 50.0f * static_cast<float>(D)) / 10;
}

// Draws one bar callout along P1 → P2 as one to three pieces, depending on Stile, and records each
// piece drawn. Q0 and Q3 are the bar's ends with the extensions, Q1 and Q2 the given points. Any
// Stile other than 1, 2 or 3 draws nothing unless the bar is shorter than its lap, and then
// StileDisegnato keeps its default.
TFerroConsolidamento DisegnaFerroConsolidamento(TDisegnoConsolidamento& c, TPointS P1, TPointS P2, float Ext1,
                                                float Ext2, int N, int D, const std::string& TestoFine,
                                                const std::string& TestoPrincipale, const std::string& TestoInizio,
                                                float Shift, int Stile, bool Laterale, float Hn, float Lap)
{
    TFerroConsolidamento f;
    f.Lap = Lap;
    f.Etichetta = TvI(N) + "Ø" + TvI(D);
    // A negative extension counts as 0, so a bar never starts inside its own span. A value that is
    // not a number is kept and carries through to the coordinates.
    const float e1 = Ext1 > 0 || std::isnan(Ext1) ? Ext1 : 0, e2 = Ext2 > 0 || std::isnan(Ext2) ? Ext2 : 0;
    const TPointS u = TvVersore(P1, P2);
    const TPointS Q0 = TvPiu(P1, u, -e1), Q1 = P1, Q2 = P2, Q3 = TvPiu(P2, u, e2);
    const float L = TvDist(Q0, Q3);
    const auto liv = GDL_LIV_VuVID_ArmLong;
    // Moves a piece aside so that lapped bars stay readable. A lateral callout moves to the right
    // of its direction, which is downwards for a beam; the others move towards smaller x, which is
    // to the left of a column bar.
    auto sposta = [&](TPointS a, TPointS b, float k) -> TTrattoFerro {
        if (Laterale) return TvParallelo(a, b, -k * Shift);
        return {{a.X - k * Shift, a.Y}, {b.X - k * Shift, b.Y}};
    };
    // The label can be centred on a segment other than the piece drawn. The middle column bar uses
    // this: its line stops Hn below the top, while its text is centred on the stretch up to Q2.
    auto pezzo = [&](TTrattoFerro t, const std::string& testo, TTrattoFerro perEtichetta) {
        TvLinea(c, t.A, t.B, liv);
        TvEtichetta(c, perEtichetta.A, perEtichetta.B, f.Etichetta, testo);
        f.Pezzi.push_back(t);
    };
    // A bar shorter than its own lap cannot be split, so it is drawn whole whatever style was
    // asked for; StileDisegnato tells the caller which one was used.
    if (Stile == 1 || L < Lap) {
        f.StileDisegnato = 1;
        c.Polilinee.push_back({{Q0, Q1, Q2, Q3}, false, 0, liv});
        TvEtichetta(c, Q1, Q2, f.Etichetta, TestoPrincipale);
        f.Pezzi.push_back({Q0, Q3});
        return f;
    }
    // Two pieces: a starter from Q0 to Lap beyond Q1, and the main bar from Q1 to Q3 moved aside
    // by one Shift. They run side by side from Q1 over exactly Lap.
    if (Stile == 2) {
        f.StileDisegnato = 2;
        const TTrattoFerro A{Q0, TvPiu(Q1, u, Lap)};
        pezzo(A, TestoInizio, A);
        const auto M = sposta(Q1, Q3, 1);
        pezzo(M, TestoPrincipale, M);
        return f;
    }
    // Three pieces with two laps. For a vertical bar from 0 to 300 with extensions 10, Lap 80 and
    // Hn 100, the starter runs from -10 to 90, the main bar from 10 to 200 and the end piece from
    // 120 to 310: both overlaps, 10 to 90 and 120 to 200, measure 80.
    if (Stile == 3) {
        f.StileDisegnato = 3;
        const TTrattoFerro A{Q0, TvPiu(Q1, u, Lap + e2)};
        pezzo(A, TestoInizio, A);
        const TPointS m0 = TvPiu(Q1, u, e2);
        if (!Laterale) {
            // Hn is taken straight off Y here, while the end piece below is set back along u. The
            // two agree for a vertical bar, so a callout that is not lateral has to be vertical
            // for the upper lap to come out as Lap.
            const TTrattoFerro M{{m0.X - Shift, m0.Y}, {Q2.X - Shift, Q2.Y - Hn}};
            pezzo(M, TestoPrincipale, {M.A, {Q2.X - Shift, Q2.Y}});
            const TPointS e0 = TvPiu(Q2, u, -(Lap + Hn));
            pezzo({{e0.X - 2 * Shift, e0.Y}, {Q3.X - 2 * Shift, Q3.Y}}, TestoFine,
                  {{e0.X - 2 * Shift, e0.Y}, {Q3.X - 2 * Shift, Q3.Y}});
        } else {
            const auto M = TvParallelo(m0, Q2, -Shift);
            pezzo(M, TestoPrincipale, M);
            const TTrattoFerro E{TvPiu(Q2, u, -Lap), Q3};
            pezzo(E, TestoFine, E);
        }
        return f;
    }
    return f;
}

// ---------------------------------------------------------------------------

TProspettoPilastro DisegnaProspettoPilastroConsolidato(TDisegnoConsolidamento& c, const TPilastroConsolidato& p,
                                                       const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                       char vista, bool prima, int stile,
                                                       const TMaterialiSovrapposizione& mat)
{
    TProspettoPilastro o;
    const auto k = checks::LeggiDatiConsolidamentoCA(r);
    // Hn is the height of the head zone, where the node spacing of the stirrups applies. The
    // jacket's outline also stops there, at Ytop, while the bars go on to 10 above the top of the
    // column.
    const float Lc = p.Luce, Hn = 2 * p.HMaxTraCaTesta, t1 = r.R[1], t2 = r.R[2];
    o.Hn = Hn;
    // View 'O' looks at side B, widened by t1 at each edge, and any other view at side H, widened
    // by t2. The number of intermediate bars follows the same side.
    const bool O = vista == 'O';
    const float W = O ? p.B : p.H, t = O ? t1 : t2;
    const int n = O ? k.NumArmLongBase : k.NumArmLongAltezza;
    const float cop = p.Cop, Ytop = Y0 + Lc - Hn;
    const auto sez = GDL_LIV_VuVID_Sez;
    TvLinea(c, {X0 + W / 2, Y0 - 20}, {X0 + W / 2, Y0 + Lc + 35}, sez, true);
    TvTesto(c, {X0 + W / 2, Y0 + Lc + 40}, O ? "Sez A-A" : "Sez B-B", "CC", 8, 0, sez);
    TvLinea(c, {X0 - t, Y0}, {X0 - t, Ytop}, sez);
    TvLinea(c, {X0 + W + t, Y0}, {X0 + W + t, Ytop}, sez);
    for (const float y : {Y0, Ytop}) {
        TvLinea(c, {X0 - t - 15, y}, {X0 - t, y}, sez, true);
        TvLinea(c, {X0 + W + t + 15, y}, {X0 + W + t, y}, sez, true);
    }
    // The n intermediate bars and the two corner bars share the jacket's outer width less the
    // covers in equal steps. With W = 30, t = 10, cover 3 and n = 2 the width is 44 and the step
    // 14.67, giving four lines.
    const float s = std::fabs(W + 2 * t - 2 * cop) / static_cast<float>(n + 1);
    for (int j = 0; j <= n + 1; ++j) {
        const float x = X0 - t + cop + static_cast<float>(j) * s;
        TvLinea(c, {x, Y0 - 10}, {x, Y0 + Lc + 10}, GDL_LIV_VuVID_ArmLong);
        o.xBarre.push_back(x);
    }
    const float xa = o.xBarre.front(), xb = o.xBarre.back();
    // A type with no ordinary spacing has no stirrup layout: none drawn.
    if (k.PassoStaffe <= 0) return o;
    const float sn = static_cast<float>(k.PassoStaffeNodo), so = static_cast<float>(k.PassoStaffe);
    float Lo = 0, yT = 0;
    if (sn != 0) {
        // One more space than the whole quotient keeps the real spacing below the largest one
        // given. With Hn = 100 and a spacing of 8 there are 12 + 1 = 13 spaces of 7.69. The first
        // stirrup stands half a space below the top, and Lo is the rest of the height down to 5
        // above the foot.
        o.Zn = static_cast<int>(std::trunc(Hn / sn)) + 1;
        o.an = Hn / static_cast<float>(o.Zn);
        Lo = Lc - 5 - o.an / 2 - static_cast<float>(o.Zn) * o.an;
        yT = Y0 + Lc - o.an / 2;
    } else {
        // Without a node spacing Zn stays 0 and the head zone gets no stirrups: the ordinary ones
        // start at yT - Hn. Lo gives up 5 at each end, so the last stirrup again lies 5 above the
        // foot.
        Lo = Lc - Hn - 10;
        yT = Y0 + Lc - 5;
    }
    o.Yo = static_cast<int>(std::trunc(Lo / so)) + 1;
    o.ao = Lo / static_cast<float>(o.Yo);
    // The first Zn passes lay the head stirrups and the other Yo + 1 the ordinary ones, both ends
    // of Lo included. In both layouts the last one falls at Y0 + 5, since Yo spaces of ao add up
    // to Lo.
    for (int j = 0; j <= o.Zn + o.Yo; ++j) {
        const float y = j < o.Zn ? yT - static_cast<float>(j) * o.an
                                 : yT - Hn - static_cast<float>(j - o.Zn) * o.ao;
        TvLinea(c, {xa, y}, {xb, y}, GDL_LIV_VuVID_ArmTrasv);
        o.yStaffe.push_back(y);
    }
    const float Xd = X0 - t2 - 35;
    TPointS D0{Xd, yT}, D1{Xd, yT - static_cast<float>(o.Zn - 1) * o.an}, D2{Xd, o.yStaffe.back()};
    // The second view stops here, so the stirrup dimensions and the bar callouts appear once per
    // sheet and o.Ferri is filled by the first view.
    if (!prima || vista == 'V') return o;
    // With no node spacing Zn is 0, and the last head stirrup that D1 stands for does not exist.
    // The ordinary dimension then ends at the first ordinary stirrup, yT - Hn.
    if (sn < 1) D1 = {Xd, yT - Hn};
    // The text stands at mid-length, measured upwards from `a`, so `a` must be the lower end of
    // the dimension.
    auto lunghezza = [&](TPointS a, float l, const std::string& t) {
        TvTesto(c, {Xd + 5, a.Y + l / 2}, t, "CC", 8, -TvkPi / 2, GDL_LIV_TITOLI);
        o.Lunghezze.push_back(t);
    };
    const std::string qo = "Ø" + TvI(k.DiamStaffe) + "/" + TestoPassoFerri(o.ao) + "( n. st. " + TvI(o.Yo + 1) + ")";
    TvQuota(c, D2, D1, qo);
    o.Quote.push_back(qo);
    const float l = std::fabs(D1.Y - D2.Y);
    lunghezza(D2, l, "L= " + TvT(l) + " cm");
    if (sn != 0) {
        const std::string qn = "Ø" + TvI(k.DiamStaffeNodo) + "/" + TestoPassoFerri(o.an) + "(n. st. " + TvI(o.Zn) + ")";
        TvQuota(c, D1, D0, qn);
        o.Quote.push_back(qn);
        const float ln = std::fabs(D1.Y - D0.Y);
        lunghezza(D1, ln, "L= " + TvT(ln) + "cm");
    }
    const std::string qh = TvT(std::fabs(std::trunc(Lc)));
    TvQuota(c, {X0 - t2 - 55, Y0}, {X0 - t2 - 55, Y0 + Lc}, qh);
    o.Quote.push_back(qh);
    float Xc = X0 - t2 - 105;
    auto ferro = [&](int N, int D, const std::string& fine, const std::string& princ, const std::string& inizio) {
        // Above 255 bars the callout is refused by an exception, and what was already appended to
        // c stays there. The lambda reads Xc by reference, so each later step of 75 moves the next
        // callout further to the left.
        if (N > 255) throw vantor::ERangeError("numero di barre " + TvI(N));
        o.Ferri.push_back(DisegnaFerroConsolidamento(c, {Xc, Y0}, {Xc, Y0 + Lc}, 10, 10, N, D, fine, princ, inizio,
                                                     30, stile, false, Hn,
                                                     LunghezzaSovrapposizioneConsolidamento(D, mat)));
    };
    ferro(4, k.DiamReggistaffe, "ANCOR.", " Reggistaffe", "ANCOR,");
    const int nB = k.NumArmLongBase, nH = k.NumArmLongAltezza;
    // The count depends on which sides carry a jacket. With 3 bars on each B side and 2 on each H
    // side, a jacket all round lists 2·3 + 2·2 = 10 bars, one with t2 = 0 lists 6 and one with t1
    // = 0 lists 4.
    auto tre = [&](int tutti, int soloB, int soloH, int D, const std::string& testo, const std::string& inizio) {
        if (TvPositivo(t1) && TvPositivo(t2)) ferro(tutti, D, "ANCOR.", testo, inizio);
        if (TvPositivo(t1) && TvMenoDiUno(t2)) ferro(soloB, D, "ANCOR.", testo, inizio);
        if (TvMenoDiUno(t1) && TvPositivo(t2)) ferro(soloH, D, "ANCOR.", testo, inizio);
    };
    if (2 * nB + 2 * nH != 0) {
        Xc -= 75;
        tre(2 * nB + 2 * nH, 2 * nB, 2 * nH, k.DiamArmLong, " ARM. LONG.", "ANCOR.");
    }
    // The inner layer has two bars fewer on each pair of sides. The guard keeps the total for a
    // full jacket above zero: nB = 2 and nH = 1 give 2 + 0 = 2 bars, while nB = nH = 1 would give
    // none.
    if (k.PresArmInterna && nB + nH > 2) {
        Xc -= 75;
        tre((2 * nB - 2) + (2 * nH - 2), 2 * nB - 2, 2 * nH - 2, k.DiamArmInterna, " ARM. LONG. INT.", "ANCOR");
    }
    return o;
}

// ---------------------------------------------------------------------------

TProspettoTrave DisegnaProspettoTraveConsolidata(TDisegnoConsolidamento& c, const TTraveConsolidata& t,
                                                 const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                 int stile, const TMaterialiSovrapposizione& mat,
                                                 const nubrel::TInputMovra* m)
{
    TProspettoTrave o;
    const auto sez = GDL_LIV_VuVID_Sez;
    const float dz = t.dz;
    // The clear length is measured along the slope and the drawing needs its horizontal
    // projection. A Luce of 530 between columns of 30 leaves Ln = 500; with a rise of 140 Lp is
    // 480, so A1 to A2 again measures 500. The max keeps a rise greater than Ln from taking the
    // root of a negative number.
    o.Ln = t.Luce - t.ConIn / 2 - t.ConFi / 2;
    o.Lp = std::fabs(std::sqrt(std::max(0.0f, o.Ln * o.Ln - dz * dz)));
    const TPointS A1{X0, Y0}, A2{X0 + o.Lp, Y0 + dz};
    const TPointS u = TvVersore(A1, A2);
    // A0 and A3 lie beyond the clear span by the whole column width at each end. Longitudinal bars
    // are drawn between them, faces and stirrups between A1 and A2.
    const TPointS A0 = TvPiu(A1, u, -t.ConIn), A3 = TvPiu(A2, u, t.ConFi);
    TvLinea(c, A0, A3, sez, true);
    const float alfa = -TvAngolo(A0, A3);
    o.Tau = alfa >= -1 && alfa <= 1 ? 35.0f : 0.0f;
    // The distance between callouts is 75 · l. Styles 2 and 3 spread their pieces up to 60 below
    // the leader and need the full 75, while a bar in one piece takes half of it.
    const float l = stile > 1 ? 1.0f : 0.5f;
    const int tipo = r.Tipo;
    // Any other kind leaves with the axis line drawn, the lengths set and the lists of bars and
    // stirrups empty.
    if (tipo < 16 || tipo > 19) return o;
    // The record's slots change meaning with the kind. The added depth is T3 below for 16, T3
    // above and T4 below for 17, T2 above and T3 below for 18, and T2 below for 19; T1 and T2 of
    // kind 17 decide whether the side bars are listed.
    const float H = t.H, c0 = t.Cop, T1 = r.R[1], T2 = r.R[2], T3 = r.R[3], T4 = r.R[4];
    const int fiReg = r.B[1], fiL = r.B[2], nSup = r.B[3], nInf = r.B[4], fiPar = r.B[5], nPar = r.B[6],
              sp = r.B[7], fiSt = r.B[8];
    // Every height in this view is a signed distance from the axis through A1 and A2, taken at
    // mid-depth of the existing section: its faces are at +H/2 and -H/2, positive upwards.
    // `campata` covers the clear span, `intera` adds the columns.
    auto campata = [&](float s) { return TvParallelo(A1, A2, s); };
    auto intera = [&](float s) { return TvParallelo(A0, A3, s); };
    auto faccia = [&](float s, bool su, bool poli) {
        const auto f = campata(s);
        if (poli) c.Polilinee.push_back({{f.A, f.B}, false, 0, sez});
        else TvLinea(c, f.A, f.B, sez);
        for (const auto& p : {f.A, f.B}) TvLinea(c, p, {p.X, p.Y + (su ? o.Tau : -o.Tau)}, sez);
    };
    auto fascia = [&](float sSup, float sInf) {
        const auto a = campata(sInf), b = campata(sSup);
        c.Polilinee.push_back({{a.A, a.B, b.B, b.A}, true, 2, sez});
        o.Fascia = true;
    };
    auto barra = [&](float s) {
        const auto f = intera(s);
        TvLinea(c, f.A, f.B, GDL_LIV_VuVID_ArmLong);
        o.Barre.push_back(s);
    };
    auto parete = [&](float s) {
        const auto f = intera(s);
        TvLinea(c, f.A, f.B, GDL_LIV_VuVID_ArmLong);
        o.Parete.push_back(s);
    };
    float sT = 0, sB = 0;
    switch (tipo) {
    // The top face stays, the bottom goes down by T3, and the bars start below the hatched strip
    // of depth T4. With H = 50, T3 = 8, T4 = 5 and cover 3 the faces are at 25 and -33, the top
    // bars at 17 and the bottom bars at -30.
    case 16:
        o.yTop = H / 2, o.yBottom = -H / 2 - T3;
        faccia(o.yTop, true, true);
        faccia(o.yBottom, false, false);
        fascia(H / 2, H / 2 - T4);
        sT = H / 2 - T4 - c0, sB = -H / 2 - T3 + c0;
        break;
    case 17:
        o.yTop = H / 2 + T3, o.yBottom = -H / 2 - T4;
        faccia(o.yTop, true, true);
        faccia(o.yBottom, false, false);
        sT = H / 2 + T3 - c0, sB = -H / 2 - T4 + c0;
        break;
    case 18:
        o.yTop = H / 2 + T2, o.yBottom = -H / 2 - T3;
        faccia(o.yTop, true, false);
        fascia(H / 2, -H / 2);
        faccia(o.yBottom, false, false);
        sT = H / 2 + T2 - c0, sB = -H / 2 - T3 + c0;
        break;
    // Only kind 19 arrives here, because the kinds outside 16 to 19 have already returned. The
    // added rib lies wholly below the existing section, so even its upper level sT is below -H/2.
    default:
        o.yTop = H / 2, o.yBottom = -H / 2 - T2;
        faccia(o.yTop, true, false);
        fascia(H / 2, -H / 2);
        faccia(o.yBottom, false, false);
        sT = -H / 2 - c0, sB = -H / 2 - T2 + c0;
        break;
    }
    // Kinds 16 to 18 have one top and one bottom level, while the hanging rib of kind 19 has
    // three. sT and sB are also the ends of the stirrups further down, so the order of the cases
    // above matters to both.
    if (tipo != 19) {
        barra(sT);
        barra(sB);
    } else {
        // The distance of the top bars below the rib's top is kept in mm
        // (as the section detail reads it).
        barra(-H / 2 - T3 / 10 - c0 - static_cast<float>(fiSt) / 10);
        barra(-H / 2 - c0);
        barra(sB);
    }
    if (tipo == 16 || tipo == 17) {
        // The depth between the two bar levels is split into nPar + 1 spaces. The count starts at
        // k = 0, on the level sT itself, so o.Parete holds nPar + 1 heights for kinds 16 and 17
        // and nPar for the others. With sT = 17, sB = -30 and nPar = 2 they are 17, 1.33 and
        // -14.33.
        const float E = (sT - sB) / static_cast<float>(nPar + 1);
        for (int k = 0; k <= nPar; ++k) parete(sT - static_cast<float>(k) * E);
    } else if (tipo == 18) {
        // For kind 18 the side bars belong to the layer added below, so the spaces run from the
        // existing bottom face down to sB, both ends excluded.
        const float E = (-H / 2 - sB) / static_cast<float>(nPar + 1);
        for (int k = 1; k <= nPar; ++k) parete(-H / 2 - static_cast<float>(k) * E);
    } else {
        const float E = (-H / 2 - c0 - sB) / static_cast<float>(nPar + 1);
        for (int k = 1; k <= nPar; ++k)
            parete(-H / 2 - static_cast<float>(fiL) / 10 - static_cast<float>(fiSt) / 10 - static_cast<float>(k) * E);
    }
    // Stirrups perpendicular to the clear span. A type with no spacing has
    // none, nor their dimension.
    const auto Bl = campata(sB), Tl = campata(sT);
    TTrattoFerro leader{};
    if (sp > 0) {
        const float C = TvDist(Bl.A, Bl.B), spf = static_cast<float>(sp);
        // The given spacing is kept exact and the remainder is shared between the ends. On a clear
        // length of 500 at 15 there are 33 spaces, that is 34 stirrups, with 2.5 left at each end.
        const int G = static_cast<int>(std::trunc(C / spf));
        const float h = (C - spf * static_cast<float>(G)) / 2;
        // Height of the stirrups, which then places the first callout: with Cp = 47 the candidates
        // are -13 and -50 from the bottom line, and the lower one, -50, is used. Cp - 60 becomes
        // the lower one when Cp is under 10.
        const float Cp = TvDist(Bl.A, Tl.A);
        const TPointS n{-u.Y, u.X};
        TPointS S0 = TvPiu(Bl.A, u, h), S1 = TvPiu(S0, n, Cp), Sb = S0, St = S1;
        for (int k = 0; k <= G; ++k) {
            const TPointS a = TvPiu(S0, u, spf * static_cast<float>(k)), b = TvPiu(S1, u, spf * static_cast<float>(k));
            TvLinea(c, a, b, GDL_LIV_VuVID_ArmTrasv);
            o.xStaffe.push_back(a.X);
            Sb = a, St = b;
        }
        const auto q = TvParallelo(S0, Sb, -30);
        const float Cd = TvDist(q.A, q.B);
        // Kind 16 is labelled with two stirrups at each position; the number in brackets counts
        // positions, G + 1, and the length goes from the first to the last of them.
        o.QuotaStaffe = (tipo == 16 ? "2 Ø " : " Ø ") + TvI(fiSt) + "/" + TvI(sp) +
                        (tipo == 16 ? " (n. st. " : " ( n. st. ") + TvI(G + 1) + " - L= " + TvT(Cd) + "cm)";
        TvQuota(c, q.A, q.B, o.QuotaStaffe);
        // The callouts 60 under the stirrups' top, and clear of their
        // dimension's text (written over its line): a thin added layer
        // brings the top near the bottom, and the first callout's lower
        // text would fall on it.
        leader = TvParallelo(S0, Sb, std::min(Cp - 60, -30 - kStaccoRichiamiQuota));
    } else {
        leader = TvParallelo(Tl.A, Tl.B, -60);
    }
    auto ferro = [&](const std::string& testo, int N, int D) {
        // A callout is drawn with the column widths as its extensions and its pieces moved
        // downwards. The leader is then lowered, so the order of the calls below is the order on
        // the sheet, and Ferri and Voci stay paired by index.
        if (N > 255) throw vantor::ERangeError("numero di barre " + TvI(N));
        o.Ferri.push_back(DisegnaFerroConsolidamento(c, leader.A, leader.B, t.ConIn, t.ConFi, N, D, "ANCOR", testo,
                                                     "ANCOR", 30, stile, true, 0,
                                                     LunghezzaSovrapposizioneConsolidamento(D, mat)));
        o.Voci.push_back(testo);
        leader = TvParallelo(leader.A, leader.B, -75 * l);
    };
    const bool k17 = tipo == 17;
    ferro("REGGISTAFFE", 4, fiReg);
    if (nSup != 0 && (!k17 || TvPositivo(T3))) ferro("ARM. LONG. SUP.", tipo == 16 ? 2 * nSup : nSup, fiL);
    // Side bars count twice when both sides are thickened and once when one side is. For kind 17
    // each group is listed only if the layer that holds it has a thickness; the other kinds look
    // at the number of bars alone.
    if (nPar != 0 && (!k17 || (TvPositivo(T1) && TvPositivo(T2)))) ferro("ARM. PAR.", 2 * nPar, fiPar);
    if (k17 && nPar != 0 && ((TvPositivo(T1) && TvMenoDiUno(T2)) || (TvMenoDiUno(T1) && TvPositivo(T2))))
        ferro("ARM. PAR.", nPar, fiPar);
    if (nInf != 0 && (!k17 || TvPositivo(T4))) ferro("ARM. LONG. INF.", nInf, fiL);
    // After the last callout the leader already stands one step lower, so the materials box can
    // start here without touching it. Without a model no box is drawn, but the height is still
    // returned.
    o.yMateriali = leader.A.Y;
    if (m) DisegnaMaterialiConsolidamento(c, *m, X0, leader.A.Y - 15, r);
    return o;
}

// ---------------------------------------------------------------------------

std::vector<float> DisegnaStaffePianta(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, int diamStaffa,
                                       const std::vector<float>& PasStaf, const std::vector<float>& LBloccoStaf,
                                       float Yzone, TZoneStaffe& z)
{
    // A is the upper line and B the lower one. Each zone takes a fraction of B's length from
    // LBloccoStaf and a largest spacing from PasStaf, so there must be at least as many fractions
    // as spacings. The zone record is reset first: a second call with the same one replaces the
    // earlier result.
    const std::size_t Z = PasStaf.size();
    if (LBloccoStaf.size() < Z) throw vantor::ERangeError("zone di staffe " + TvI(long(LBloccoStaf.size())));
    z.Pos.assign(Z + 1, {B.S.X, Yzone});
    z.Eti.assign(Z, {});
    std::vector<float> xs;
    const float Lr = TvDist(B.S, B.D);
    float r = 0;
    for (std::size_t j = 0; j < Z; ++j) {
        const float Lz = LBloccoStaf[j] * Lr;
        // A zone with no spacing lays no stirrups (and labels none).
        if (PasStaf[j] > 0) {
            // The spacing is shortened to fill the zone. A fraction of 0.25 on 600 gives 150; at
            // 15 that makes 11 spaces of 13.64 and a label of 10 stirrups. The line at k = n lies
            // on the boundary with the next zone and is not counted in the label.
            const int n = static_cast<int>(std::trunc(Lz / PasStaf[j])) + 1;
            const float p = Lz / static_cast<float>(n);
            z.Eti[j] = TvI(n - 1) + "Ø" + TvI(diamStaffa) + "/" + TestoPassoFerri(p);
            for (int k = 1; k <= n; ++k) {
                const float x = B.S.X + r + static_cast<float>(k) * p;
                // Stops half a unit before the end of the line, so the last zone puts no stirrup
                // on the end itself, rounding included.
                if (!(x < B.D.X - 0.5f)) break;
                TvLinea(c, {x, B.S.Y}, {A.S.X + r + static_cast<float>(k) * p, A.D.Y}, GDL_LIV_VuVID_ArmTrasv);
                xs.push_back(x);
            }
        }
        r += Lz;
        z.Pos[j + 1].X = B.S.X + r;
    }
    // The last boundary is pinned to the end of the line, so the chain of dimensions closes even
    // when the fractions do not add up to exactly 1.
    z.Pos[Z].X = B.S.X + Lr;
    return xs;
}

void DisegnaFerriIntermediPianta(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, int N, float EstIni,
                                 float EstFin)
{
    // N bars divide the gap between the lines into N + 1 equal parts: a gap of 40 with N = 3 gives
    // bars 10, 20 and 30 below A. The rows are counted downwards, so A has to be the upper line.
    const float g = TvDist(B.S, {A.S.X, A.D.Y}), passo = g / static_cast<float>(N + 1);
    for (int k = 1; k <= N; ++k)
        TvLinea(c, {A.S.X - EstIni, A.S.Y - static_cast<float>(k) * passo},
              {A.D.X + EstFin, A.D.Y - static_cast<float>(k) * passo}, GDL_LIV_VuVID_ArmLong);
}

namespace {

TRetta TvA_Y(const TRetta& l, float y) { return {{l.S.X, y}, {l.D.X, y}}; }
void TvEstesa(TDisegnoConsolidamento& c, const TRetta& l, float ei, float ef)
{
    TvLinea(c, {l.S.X - ei, l.S.Y}, {l.D.X + ef, l.D.Y}, GDL_LIV_VuVID_ArmLong);
}

} // namespace

void DisegnaAllargamentoPianta(TDisegnoConsolidamento& c, const TRetta& Base, char Lato,
                               const checks::TConsolTraveFond& f, bool RettFlag, float Lsx, float Ldx, float Ytop,
                               float Ybottom, float EstIni, float EstFin, const TRetta& Faccia, TZoneStaffe& zoneDx,
                               TZoneStaffe& zoneSx)
{
    // Both sides share one construction through the sign s: +1 goes up for the left side 'S', -1
    // goes down for the right one. Base is the edge the widening starts from, the flange's edge
    // where there is a flange.
    const bool S = Lato == 'S';
    const float s = S ? 1.0f : -1.0f, W = S ? f.Baf_Sx : f.Baf_Dx, sbalzo = S ? Lsx : Ldx;
    const auto& tr = S ? f.TrA_Sx : f.TrA_Dx;
    const float Yzone = S ? Ytop : Ybottom;
    TZoneStaffe& zone = S ? zoneSx : zoneDx;
    const float yb = Base.S.Y, cop = f.Cop, fi = static_cast<float>(tr.FiStaf) / 10;
    // The strip beside the beam is drawn for a plain web, or when the strengthening is not limited
    // to the top of the flange.
    const bool tutto = RettFlag || !f.RinforzoSoloSuAla;
    if (tutto) {
        const float y = yb + s * W;
        TvLinea(c, {Base.S.X, y}, {Base.D.X, y}, GDL_LIV_CONTORNI);
    }
    // D is the outer bar line and G the inner one, each inside the cover and the stirrup. With W =
    // 30, cover 4 and Ø8 they lie 25.2 and 4.8 from the base edge.
    const TRetta D = TvA_Y(Base, yb + s * (W - cop - fi)), G = TvA_Y(Base, yb + s * (cop + fi));
    if (tutto) {
        TvEstesa(c, D, EstIni, EstFin);
        TvEstesa(c, G, EstIni, EstFin);
        // The helpers count from the upper line, and D is the upper one on the left side but the
        // lower one on the right. Hence the two argument orders here and in the stirrup calls.
        if (S) DisegnaFerriIntermediPianta(c, D, G, tr.NFeArLSup, EstIni, EstFin);
        else DisegnaFerriIntermediPianta(c, G, D, tr.NFeArLSup, EstIni, EstFin);
        DisegnaStaffePianta(c, S ? D : G, S ? G : D, tr.FiStaf, tr.PasStaf, tr.LBloccoStaf, Yzone, zone);
    }
    if (!RettFlag && sbalzo > 0) {
        if (!f.RinforzoSoloSuAla) {
            // Moving the inner line back by the flange's projection puts C just outside the web
            // face, at cover plus stirrup from it. The stirrups over the flange then run from D to
            // C; this call fills the zone record again with the same boundaries, since the lines
            // share their ends.
            const TRetta C = TvA_Y(Base, G.S.Y - s * sbalzo);
            TvEstesa(c, C, EstIni, EstFin);
            DisegnaStaffePianta(c, S ? D : C, S ? C : D, tr.FiStaf, tr.PasStaf, tr.LBloccoStaf, Yzone, zone);
        } else {
            // With the strengthening on the flange alone, the bars stay between the flange's edge
            // and the web face, each line one cover inside; Faccia supplies the web face because
            // Base has been moved out to the edge.
            const TRetta E = TvA_Y(Base, yb - s * cop), F = TvA_Y(Base, Faccia.S.Y + s * cop);
            TvEstesa(c, E, EstIni, EstFin);
            TvEstesa(c, F, EstIni, EstFin);
            if (S) DisegnaFerriIntermediPianta(c, E, F, tr.NFeArLSup, EstIni, EstFin);
            else DisegnaFerriIntermediPianta(c, F, E, tr.NFeArLSup, EstIni, EstFin);
            DisegnaStaffePianta(c, S ? E : F, S ? F : E, tr.FiStaf, tr.PasStaf, tr.LBloccoStaf, Yzone, zone);
        }
    }
}

void QuotaZoneStaffePianta(TDisegnoConsolidamento& c, const TZoneStaffe& z, char Lato)
{
    const float dy = Lato == 'I' ? 20.0f : Lato == 'S' ? -20.0f : 0.0f;
    // A side whose widening was not drawn has an empty zone record, so nothing is dimensioned for
    // it.
    if (z.Eti.empty() || z.Pos.size() < z.Eti.size() + 1) return;
    const std::size_t Z = z.Eti.size();
    for (std::size_t j = 1; j <= Z; ++j) {
        const TPointS a{z.Pos[j - 1].X, z.Pos[j - 1].Y + dy}, b{z.Pos[j].X, z.Pos[j].Y + dy};
        TvQuotaX(c, a, b);
        if (!z.Eti[j - 1].empty())
            TvTesto(c, {(a.X + b.X) / 2, a.Y - 12}, z.Eti[j - 1], "CC", 8, 0, GDL_LIV_QUOTE);
    }
    // The overall dimension stands three offsets away, clear of the zones' own row at one offset.
    // With a single zone it would repeat the same length and is left out.
    if (Z > 1) TvQuotaX(c, {z.Pos[0].X, z.Pos[0].Y + 3 * dy}, {z.Pos[Z].X, z.Pos[Z].Y + 3 * dy});
}

void DisegnaFerriTraveCollegamento(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, int N)
{
    const float g = TvDist(A.S, B.S), passo = g / static_cast<float>(N + 1);
    TvLinea(c, A.S, A.D, GDL_LIV_VuVID_ArmLong, true);
    TvLinea(c, B.S, B.D, GDL_LIV_VuVID_ArmLong, true);
    // The second test stops the row at line B, so rounding cannot put a bar beyond it.
    for (int k = 1; k <= N && !(A.S.X + static_cast<float>(k) * passo > B.S.X); ++k)
        TvLinea(c, {A.S.X + static_cast<float>(k) * passo, A.S.Y}, {A.D.X + static_cast<float>(k) * passo, A.D.Y},
              GDL_LIV_VuVID_ArmLong, true);
}

void DisegnaStaffeTraveCollegamento(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, float passo)
{
    if (!(passo > 0)) return; // no spacing: no stirrups drawn
    const float Lb = TvDist(B.S, B.D);
    // Here the spacing is used as given, counted from the lower end, and the ends themselves get
    // no stirrup. A length of 100 at 20 gives lines at 20, 40, 60 and 80: the one at 100 fails the
    // strict comparison.
    const int m = static_cast<int>(std::trunc(Lb / passo)) + 1;
    for (int k = 1; k <= m - 1 && B.S.Y + static_cast<float>(k) * passo < B.D.Y; ++k)
        TvLinea(c, {B.S.X, B.S.Y + static_cast<float>(k) * passo}, {A.S.X, A.S.Y + static_cast<float>(k) * passo},
              GDL_LIV_VuVID_ArmTrasv, true);
}

float InterasseCollegamenti(float L, float IntMax)
{
    // No largest spacing given: one stretch, no connection inside it.
    if (!(IntMax > 0)) return L;
    // One space more than the whole quotient keeps the result below the maximum even for an exact
    // multiple: 600 with a maximum of 150 gives 5 spaces of 120, not 4 of 150.
    return L / (std::trunc(L / IntMax) + 1);
}

std::vector<float> DisegnaCollegamentiPianta(TDisegnoConsolidamento& c, const TRetta& FS, const TRetta& FD,
                                             const checks::TConsolTraveFond& f)
{
    std::vector<float> xs;
    const float Lc = TvDist(FD.S, FD.D);
    // No largest spacing given: no connection inside the stretch.
    const int n = f.IntMaxCollegTrasv > 0 ? static_cast<int>(std::trunc(Lc / f.IntMaxCollegTrasv)) + 1 : 1;
    const float s = Lc / static_cast<float>(n);
    const float y0 = FD.S.Y, y1 = FS.S.Y, cop = f.Cop;
    auto tr = [&](float x, TGestDatLayer liv, bool nascosta) { TvLinea(c, {x, y0}, {x, y1}, liv, nascosta); };
    for (int i = 1; i <= n - 1; ++i) {
        const float xi = FD.S.X + static_cast<float>(i) * s;
        xs.push_back(xi);
        switch (f.TipologiaCollTrasv) {
        case 1: {
            const float b = f.TraveCollCa.B;
            tr(xi - b / 2, GDL_LIV_VuVID_Sez, true);
            const TRetta A{{xi - b / 2 + cop, y0}, {xi - b / 2 + cop, y1}}, B{{xi + b / 2 - cop, y0}, {xi + b / 2 - cop, y1}};
            DisegnaFerriTraveCollegamento(c, A, B, f.TraveCollCa.NFeArLSup);
            DisegnaStaffeTraveCollegamento(c, A, B, f.TraveCollCa.PasStaf);
            tr(xi + b / 2, GDL_LIV_VuVID_Sez, true);
            break;
        }
        case 2: {
            // Dividing by 20 halves the profile's width and takes it from mm to cm: 100 becomes 5
            // on either side of the axis. The outer pair of lines adds the cover.
            const float w = f.TraveCollFe.b / 20;
            tr(xi - w - cop, GDL_LIV_VuVID_Sez, true);
            tr(xi - w, GDL_LIV_VuVID_ArmLong, true);
            tr(xi + w, GDL_LIV_VuVID_ArmLong, true);
            tr(xi + w + cop, GDL_LIV_VuVID_Sez, true);
            break;
        }
        case 3: {
            const float h = static_cast<float>(f.ArmCollBarrPass.FiArmColl) / 10 + 0.1f;
            tr(xi, GDL_LIV_VuVID_ArmLong, false);
            // A second row of hidden bars lies halfway between the visible ones. Each connection
            // draws the one after it and the first also the one before, so none is drawn twice:
            // with s = 120 and four connections they fall at 60, 180, 300, 420 and 540.
            if (i == 1) tr(xi - s / 2, GDL_LIV_VuVID_ArmLong, true);
            tr(xi + s / 2, GDL_LIV_VuVID_ArmLong, true);
            tr(xi - h, GDL_LIV_VuVID_Sez, false);
            tr(xi + h, GDL_LIV_VuVID_Sez, false);
            if (i == 1) {
                tr(xi - s / 2 - h, GDL_LIV_VuVID_Sez, true);
                tr(xi - s / 2 + h, GDL_LIV_VuVID_Sez, true);
            }
            tr(xi + s / 2 - h, GDL_LIV_VuVID_Sez, true);
            tr(xi + s / 2 + h, GDL_LIV_VuVID_Sez, true);
            break;
        }
        default: break;
        }
    }
    return xs;
}

void ScriviMaterialiConsolTraveFond(TDisegnoConsolidamento& c, const checks::TConsolTraveFond& f, float X0, float Y0,
                                    float Interasse)
{
    TvDichiara(c, GDL_LIV_TITOLI);
    TvDichiara(c, GDL_LIV_VuVID_ArmLong);
    auto riga = [&](float x, float y, float h, TGestDatLayer liv, const std::string& t) {
        TvTesto(c, {x, y}, t, "LD", h, 0, liv);
    };
    const auto TIT = GDL_LIV_TITOLI, ARM = GDL_LIV_VuVID_ArmLong;
    const bool pali = f.TrA_Dx.PresMicropali || f.TrA_Sx.PresMicropali;
    // The pile rows take up the heights down to Y0 - 220. With piles the connections' column
    // therefore moves back under the first one and starts at Y0 - 240; without them it stands 320
    // to the right at Y0 - 100.
    const float dx = pali ? -320.0f : 0.0f, dy = pali ? -140.0f : 0.0f;
    riga(X0, Y0 - 20, 12, TIT, "MATERIALI CONSOLIDAMENTI");
    riga(X0, Y0 - 40, 10, TIT, "Cls = " + f.Cls.TipoDaNorm(vantor::TNormativa::DM2008));
    riga(X0, Y0 - 60, 10, TIT, "Acciaio = " + f.Armature.TipoDaNorm(vantor::TNormativa::DM2008));
    if (f.PresDX || f.PresSX) {
        // One side's bars are written for both, the right side's when it is present.
        const bool dxDescritto = f.PresDX;
        const auto& t = dxDescritto ? f.TrA_Dx : f.TrA_Sx;
        const std::string fi = TvI(f.TrA_Dx.FiArmLSupInf);
        riga(X0, Y0 - 100, 12, TIT,
             f.PresDX && f.PresSX ? "Armature Long. Consolidamenti Dx - Sx: "
             : f.PresDX           ? "Armature Long. Consolidamenti Dx: "
                                  : "Armature Long. Consolidamento Sx: ");
        const std::string J = dxDescritto ? "(Reggistaffe)+ " : "(Reggistaffe) + ";
        riga(X0, Y0 - 120, 10, ARM,
             t.NFeArLSup > 0 ? "Long. Sup.= Ø" + TvI(t.FiReggiStaf) + J + TvI(t.NFeArLSup) + " Ø" + fi
                             : "Long. Sup.= Ø" + TvI(t.FiReggiStaf) + "(Reggistaffe)");
        riga(X0, Y0 - 140, 10, ARM,
             t.NFeArLInf > 0 ? "Long. Inf.= Ø" + TvI(t.FiReggiStaf) + "(Reggistaffe) + " + TvI(t.NFeArLInf) + " Ø" + fi
                             : "Long. Inf.= Ø" + TvI(t.FiReggiStaf) + "(Reggistaffe)");
        if (t.NFeParete > 0) riga(X0, Y0 - 160, 10, ARM, "Ferri Parete= 2 x " + TvI(t.NFeParete) + " Ø" + TvI(t.FiParete));
        if (pali) {
            std::string K, D;
            const float Dmax = std::max(f.TrA_Dx.Palo_D, f.TrA_Sx.Palo_D),
                        Lmax = std::max(f.TrA_Dx.Palo_L, f.TrA_Sx.Palo_L);
            // Called for the right side and then for the left, so the left side's pile type has
            // the last word when both have piles. The diameter and the length are the larger of
            // the two sides, and an unlisted type leaves the texts as they were.
            auto da = [&](int tipo) {
                switch (tipo) {
                case 1: K = " Pali in c.a.", D = "Diam. Pali   :   " + vantor::FloatToStr(Dmax) + " cm"; break;
                case 2: K = " Micropali con camicia", D = "Diam. Pali   :   " + vantor::FloatToStr(Dmax * 10) + " mm"; break;
                case 4: K = " Micropali in resina armata", D = "Diam. Pali   :  " + vantor::FloatToStr(Dmax * 10) + " mm"; break;
                default: break;
                }
            };
            if (f.PresDX && f.TrA_Dx.PresMicropali) da(f.TrA_Dx.TipologiaPali);
            if (f.PresSX && f.TrA_Sx.PresMicropali) da(f.TrA_Sx.TipologiaPali);
            riga(X0, Y0 - 180, 12, TIT, "Pali Tipo: " + K);
            riga(X0, Y0 - 200, 12, ARM, D);
            riga(X0, Y0 - 220, 12, ARM, "Lungh. Pali :   " + vantor::FloatToStr(Lmax) + " cm");
        }
    }
    const float x = X0 + 320 + dx;
    riga(x, Y0 - 100 + dy, 12, TIT, "Collegamenti con struttura esistente ");
    const auto& ca = f.TraveCollCa;
    switch (f.TipologiaCollTrasv) {
    case 1:
        riga(x, Y0 - 120 + dy, 10, ARM,
             "Travi di colleg. in c.a. ad int. max di " + TvT(Interasse) + " cm. - Sez. " + TvT(ca.B) + " x " + TvT(ca.H) +
                 " cm.");
        // The two bars added to each number are the corner bars; the plan draws them as the outer
        // lines A and B around the intermediate ones.
        riga(x, Y0 - 140 + dy, 10, ARM,
             "Arm. Long. Collegamento " + TvI(ca.NFeArLSup + 2) + "Ø " + TvI(ca.FiArmL) + " Sup. + " + TvI(ca.NFeArInf + 2) +
                 "Ø " + TvI(ca.FiArmL) + " Inf.");
        riga(x, Y0 - 160 + dy, 10, ARM, "Arm. Trasversale Ø " + TvI(ca.FiStaf) + "/" + TvT(ca.PasStaf) + " cm.");
        break;
    case 2: {
        riga(x, Y0 - 120 + dy, 10, ARM, "Travi di colleg. in acciaio. ad interasse max di " + TvT(Interasse) + "cm.");
        // The first cut leaves 12 characters of the profile's name after "Trave ". The joining
        // text adds 11 more, so 18 + 11 = 29 and the second cut removes nothing.
        std::string P = ("Trave " + f.TraveCollFe.Nome).substr(0, 18);
        P = (P + " - Acciaio ").substr(0, 29);
        riga(x, Y0 - 140 + dy, 10, ARM, P + f.AccCarp.Nome);
        break;
    }
    case 3:
        riga(x, Y0 - 120 + dy, 10, ARM, "Colleg. con doppia fila di barre d'armatura sfalsate in verticale");
        riga(x, Y0 - 140 + dy, 10, ARM,
             "Interasse max orizz. di " + TvT(Interasse) + " cm. ed interasse vert.  di " +
                 TvT(f.ArmCollBarrPass.IntVertMaxBarre) + " cm");
        riga(x, Y0 - 160 + dy, 10, ARM, "Barre armature di colleg. Ø" + TvI(f.ArmCollBarrPass.FiArmColl));
        break;
    default: break;
    }
}

TPiantaTraveFond DisegnaPiantaConsolTraveFond(TDisegnoConsolidamento& c, float X0, float Yasse, float DeltaIni,
                                              float DeltaFin, const checks::TSezioneTraveFond& s,
                                              const checks::TConsolTraveFond& f, float L)
{
    TPiantaTraveFond o;
    const float B = s.B, Lsx = s.L1, Ldx = s.L2, Hf = s.Hf;
    const bool rett = s.SoloAnima;
    const float hS = 10 + (f.PresSX ? f.Baf_Sx : 0), hD = 10 + (f.PresDX ? f.Baf_Dx : 0);
    o.Ytop = Yasse + B / 2 + Lsx + hS + 10;
    o.Ybottom = Yasse - B / 2 - Ldx - hD - 10;
    for (const float x : {X0, X0 - DeltaIni, X0 + L, X0 + L + DeltaFin})
        TvLinea(c, {x, Yasse - B / 2 - Ldx - hD}, {x, Yasse + B / 2 + Lsx + hS}, GDL_LIV_CONTORNI, true);
    // FS and FD start on the web faces, move out to the flange edges while the widenings are
    // drawn, and move back before the connections. P3 and P4 keep the web faces for the widenings
    // that need both positions.
    TRetta FS{{X0, Yasse + B / 2}, {X0 + L, Yasse + B / 2}}, FD{{X0, Yasse - B / 2}, {X0 + L, Yasse - B / 2}};
    c.Polilinee.push_back({{FS.S, FS.D}, false, 0, GDL_LIV_VuVID_Sez});
    c.Polilinee.push_back({{FD.S, FD.D}, false, 0, GDL_LIV_VuVID_Sez});
    TRetta P3 = FS, P4 = FD;
    const bool suola = !rett;
    if (suola && Lsx > 0) {
        const float y = Yasse + B / 2 + Lsx;
        // The flange's edge becomes a hidden line where a widening is present on that side.
        TvLinea(c, {X0, y}, {X0 + L, y}, GDL_LIV_VuVID_Sez, f.PresSX);
        FS.S.Y += Lsx, FS.D.Y += Lsx;
    }
    if (suola && Ldx > 0) {
        const float y = Yasse - B / 2 - Ldx;
        TvLinea(c, {X0, y}, {X0 + L, y}, GDL_LIV_VuVID_Sez, f.PresDX);
        FD.S.Y -= Ldx, FD.D.Y -= Ldx;
    }
    // Bars run past the span into the columns and stop one cover short of their far faces.
    const float ei = DeltaIni - f.Cop, ef = DeltaFin - f.Cop;
    auto lato = [&](char l) {
        DisegnaAllargamentoPianta(c, l == 'S' ? FS : FD, l, f, rett, Lsx, Ldx, o.Ytop, o.Ybottom, ei, ef,
                                  l == 'S' ? P3 : P4, o.ZoneDx, o.ZoneSx);
    };
    if (rett) {
        if (f.PresSX) lato('S');
        if (f.PresDX) lato('D');
    } else {
        // A strengthening limited to the flange is drawn where a flange exists and the widening is
        // higher than the footing's depth Hf; otherwise nothing of it would stand above the
        // flange.
        if (f.PresSX && (!f.RinforzoSoloSuAla || (Lsx > 0 && Hf < f.Haf_Sx))) lato('S');
        if (f.PresDX && (!f.RinforzoSoloSuAla || (Ldx > 0 && Hf < f.Haf_Dx))) lato('D');
        // The connections run between the web faces.
        if (Lsx > 0) FS.S.Y -= Lsx, FS.D.Y -= Lsx;
        if (Ldx > 0) FD.S.Y += Ldx, FD.D.Y += Ldx;
    }
    o.Collegamenti = DisegnaCollegamentiPianta(c, FS, FD, f);
    if (f.PresSX) QuotaZoneStaffePianta(c, o.ZoneSx, 'I');
    if (f.PresDX) QuotaZoneStaffePianta(c, o.ZoneDx, 'S');
    TvQuotaX(c, {X0 - DeltaIni, o.Ybottom - 55}, {X0 + L + DeltaFin, o.Ybottom - 55});
    // The box states the spacing the plan laid out (computed once here).
    o.Interasse = InterasseCollegamenti(L, f.IntMaxCollegTrasv);
    ScriviMaterialiConsolTraveFond(c, f, X0, o.Ybottom - 65, o.Interasse);
    return o;
}

// ---------------------------------------------------------------------------

std::vector<TGestDatLayer> LivelliTavolaConsolidamento(bool fondazione)
{
    std::vector<TGestDatLayer> l = {GDL_LIV_TITOLI,    GDL_LIV_CONTORNI, GDL_liv_FiliFissi,
                                    GDL_LIV_ASSI,      GDL_LIV_QUOTE,    GDL_LIV_VuVID_Sez,
                                    GDL_LIV_TESTI,     GDL_LIV_VuVID_ArmLong, GDL_LIV_VuVID_ArmTrasv};
    if (fondazione) l.push_back(GDL_LIV_VuVID_Pali);
    return l;
}

namespace {

void TvTitolo(TDisegnoConsolidamento& c, TPointS p, const std::string& t, const std::string& all, float h)
{
    TvTesto(c, p, t, all, h, 0, GDL_LIV_TITOLI);
}
// The layers the sheet's parts declared after its own, in their order.
void TvLivelliFoglio(TTavolaConsolidamento& t, bool fondazione)
{
    // Must run after the last part of the sheet has been drawn. The standard layers come first in
    // their fixed order, and those the parts declared in addition follow without repetition.
    auto l = LivelliTavolaConsolidamento(fondazione);
    for (const auto x : t.Disegno.Livelli)
        if (std::find(l.begin(), l.end(), x) == l.end()) l.push_back(x);
    t.Disegno.Livelli = std::move(l);
}

} // namespace

TTavolaConsolidamento DisegnaTavolaConsolidamento(const TPilastroConsolidato& p,
                                                          const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                          int stile, const TMaterialiSovrapposizione& mat,
                                                          const nubrel::TInputMovra* m, float copArmInterna)
{
    TTavolaConsolidamento t;
    auto& c = t.Disegno;
    const float B = p.B, H = p.H, t1 = r.R[1], t2 = r.R[2];
    t.Titolo = " " + p.Piano + " Pilastro " + TvI(p.Filo);
    TvTitolo(c, {X0, Y0 + p.Luce + 200}, t.Titolo, "LD", 15);
    t.A = DisegnaProspettoPilastroConsolidato(c, p, r, X0, Y0, 'O', true, stile, mat);
    // Leaves room for the jacket of the first view: with B = 30 and t1 = 10 the second view starts
    // 100 to the right of X0, and without a jacket in that direction the distance is B + 70.
    t.xB = TvPositivo(t1) ? X0 + B + 2 * t1 + 50 : X0 + B + 70;
    // Passing `prima` as false gives the second view its outline, bars and stirrups without
    // repeating dimensions and callouts.
    t.B = DisegnaProspettoPilastroConsolidato(c, p, r, t.xB, Y0, 'V', false, stile, mat);
    if (m) DisegnaMaterialiConsolidamento(c, *m, X0 - 100, Y0 - 30, r);
    TvTitolo(c, {X0 + 2 * B + 0.5f * t1 + 250, Y0 + p.Luce + 100}, "PARTICOLARE SEZIONE TRASVERSALE", "CC", 8);
    t.Sezione = DisegnaSezioneConsolidataCA(c, B, H, X0 + 1.5f * B + 0.5f * t1 + 250, Y0 + p.Luce - (2 * t2 + H),
                                            p.Cop, r, copArmInterna);
    TvLivelliFoglio(t, false);
    return t;
}

TTavolaConsolidamento DisegnaTavolaConsolidamento(const TTraveConsolidata& tr, float B, float Ldx,
                                                       const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                       int stile, const TMaterialiSovrapposizione& mat,
                                                       const nubrel::TInputMovra* m)
{
    TTavolaConsolidamento t;
    auto& c = t.Disegno;
    // Horizontal projection of the full length between the nodes. It only places the titles; the
    // elevation works out its own projection from the clear length.
    const float dz = tr.dz, Lh = std::fabs(std::sqrt(std::max(0.0f, tr.Luce * tr.Luce - dz * dz)));
    t.Titolo = " " + tr.Piano + " Trave " + TvI(tr.Indice) + " - nodi " + TvI(tr.Ni) + " - " + TvI(tr.Nf);
    TvTitolo(c, {X0, Y0 + dz + 100}, t.Titolo, "LD", 15);
    TvTitolo(c, {X0 + 0.5f * Lh, Y0 + dz + 80}, "PARTICOLARE TRAVE", "CC", 8);
    TvTitolo(c, {X0 - tr.ConIn / 2, Y0 + dz + 80}, TvI(tr.Ni), "CC", 8);
    TvTitolo(c, {X0 + Lh + tr.ConFi / 2, Y0 + dz + 80}, TvI(tr.Nf), "RD", 8);
    t.Trave = DisegnaProspettoTraveConsolidata(c, tr, r, X0, Y0, stile, mat, m);
    const float xs = X0 + 200 + tr.Luce + (tr.ConIn + tr.ConFi) / 2;
    TvTitolo(c, {xs + 0.5f * B, Y0 + B + Ldx + 80}, "PARTICOLARE SEZIONE", "CC", 8);
    t.Sezione = DisegnaSezioneConsolidataCA(c, B, tr.H, xs, 0, tr.Cop, r, 0);
    TvLivelliFoglio(t, false);
    return t;
}

TTavolaConsolidamento DisegnaTavolaConsolidamentoFondazione(const TTraveConsolidata& tr,
                                                            const checks::TSezioneTraveFond& s,
                                                            const checks::TConsolTraveFond& f, float X0, float Y0)
{
    TTavolaConsolidamento t;
    auto& c = t.Disegno;
    const float Ln = tr.Luce - tr.ConIn / 2 - tr.ConFi / 2, yT = Y0 + s.B + s.L2 + f.Baf_Dx;
    t.Titolo = " " + tr.Piano + " Trave " + TvI(tr.Indice) + " - nodi " + TvI(tr.Ni) + " - " + TvI(tr.Nf);
    TvTitolo(c, {X0, yT + 100}, t.Titolo, "LD", 15);
    TvTitolo(c, {X0 + Ln / 2 + tr.ConIn, yT + 80}, "PARTICOLARE PIANTA", "CC", 8);
    TvTitolo(c, {X0 - tr.ConIn / 2, yT + 80}, TvI(tr.Ni), "CC", 8);
    TvTitolo(c, {X0 + Ln + tr.ConFi / 2, yT + 80}, TvI(tr.Nf), "RD", 8);
    t.Pianta = DisegnaPiantaConsolTraveFond(c, X0, Y0, tr.ConIn, tr.ConFi, s, f, Ln);
    TvTitolo(c, {X0 + f.Baf_Sx + Ln + tr.ConIn + tr.ConFi + 200, yT + 80}, "PARTICOLARE SEZIONE", "CC", 8);
    t.Sezione = DisegnaSezioneTraveFondConsolidata(c, s, 200 + Ln + tr.ConIn + tr.ConFi, 0, f);
    TvLivelliFoglio(t, true);
    return t;
}

// ---------------------------------------------------------------------------

namespace {

const vantor2::Consolidamento_Record* TvTipoConsolidamento(const nubrel::TInputMovra& m, int id, std::string& errore,
                                                         const std::string& chi)
{
    // Identifiers count from 1 and the editor's index from 0. The result points into the model, so
    // it must not outlive it; on failure it is null and the message is already in `errore`.
    if (id < 1 || id > m.EditorConsolidamenti.Conta()) {
        errore = chi + ": la tipologia di consolidamento " + TvI(id) +
                 " non è nel modello: rieseguire le verifiche";
        return nullptr;
    }
    return &m.EditorConsolidamenti.Tipo(id - 1);
}

const vantor2::TSezione* TvSezione(const nubrel::TInputMovra& m, int tipologia, std::string& errore,
                                 const std::string& chi)
{
    if (tipologia < 1 || tipologia > m.EditorTipologie.numTipologie()) {
        errore = chi + ": la tipologia di sezione " + TvI(tipologia) + " non è nel modello";
        return nullptr;
    }
    return &m.EditorTipologie.Tipologia(tipologia);
}

std::string TvNomePiano(const nubrel::TInputMovra& m, int piano)
{
    // A floor number outside the model's range is written as a number, so the title is still
    // complete.
    return piano >= 0 && piano <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani ? m.DatiGenModello.getNomePiano(piano)
                                                                                  : TvI(piano);
}

} // namespace

TTavolaConsolidamento DisegnaConsolidamentoColonna(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                                   int stile)
{
    TTavolaConsolidamento t;
    const std::string chi = "Pilastro filo " + TvI(c.Filo);
    const int id = c.Mat_CA.V().Get<int32_t>(TColonna_Mat_CA::Id_Cons);
    const auto* r = TvTipoConsolidamento(m, id, t.Errore, chi);
    // The section is looked up only if the strengthening was found, so the message kept is that of
    // the first failure. A null s covers both cases, and r is valid after the test below.
    const auto* s = r ? TvSezione(m, c.Tipologia, t.Errore, chi) : nullptr;
    if (!s) return t;
    if (FormaTipologia(s->Forma) != TFormaTipologia::Rettangolare || r->Tipo != vantor2::ctAllargamentoPilastro) {
        t.Errore = chi + ": la tipologia di consolidamento \"" + r->Nome +
                   "\" non è una camicia di un pilastro rettangolare: nessuna tavola";
        return t;
    }
    TPilastroConsolidato p;
    p.Luce = c.Luce, p.HMaxTraCaTesta = c.HMaxTraCaTesta, p.B = s->D[1], p.H = s->D[2], p.Cop = c.Cop;
    p.Filo = c.Filo, p.Piano = TvNomePiano(m, c.Piano);
    const auto k = checks::LeggiDatiConsolidamentoCA(*r);
    // Vertical bars lie in good bond (EN 1992-1-1 8.4.2(2), Fig. 8.2 a).
    const auto mat = MaterialiSovrapposizione(m, k.MatCls, k.MatBarre, true);
    // The column is drawn from the origin, and the cover of the inner bars comes from the model's
    // general data rather than from the column.
    return DisegnaTavolaConsolidamento(p, *r, 0, 0, stile, mat, &m,
                                               static_cast<float>(m.DatiGenModello.StrutturaDatiGenerali.Materiali.Copriferri[3]));
}

TTavolaConsolidamento DisegnaConsolidamentoCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                   int indice, int stile)
{
    TTavolaConsolidamento t;
    const std::string chi = "Trave " + TvI(indice);
    const int id = c.Mat_CA.V().Get<int32_t>(TCampata_Mat_CA::Id_All);
    const auto* r = TvTipoConsolidamento(m, id, t.Errore, chi);
    const auto* s = r ? TvSezione(m, c.Tipologia, t.Errore, chi) : nullptr;
    if (!s) return t;
    TTraveConsolidata tr;
    tr.Luce = c.Luce, tr.ConIn = c.ConIn, tr.ConFi = c.ConFi, tr.Cop = c.Cop;
    tr.Indice = indice, tr.Ni = c.Ni, tr.Nf = c.Nf, tr.Piano = TvNomePiano(m, c.Piano);
    // The rise of the span's first member between its end nodes.
    tr.dz = std::fabs(c.Pf.Z - c.Pi.Z);
    // The list of members is read from index 1, so it needs at least two entries. If the member is
    // missing or its number is out of range, the rise between the span's own end points stays in
    // use; both are absolute values, so the beam is drawn rising to the right.
    if (c.Aste.Id.size() > 1) {
        const int g = c.Aste.Id[1].Glob;
        if (g >= 1 && g <= m.GestioneAste.getNumElemsGlob()) {
            const auto a = m.GestioneAste.getAstaGlob(g);
            tr.dz = std::fabs(m.GestioneNodi.getNodo(a.Piano2, a.Filo2).Z - m.GestioneNodi.getNodo(a.Piano1, a.Filo1).Z);
        }
    }
    // Foundation sections leave through this branch before the height is set, because their sheet
    // takes the geometry from the foundation section and the widening data.
    if (FormaTipologia(s->Forma) == TFormaTipologia::Fondazione) {
        if (r->Tipo != vantor2::ctAllargamentoSezione) {
            t.Errore = chi + ": la tipologia di consolidamento \"" + r->Nome +
                       "\" non è un allargamento di una trave di fondazione: nessuna tavola";
            return t;
        }
        const auto sf = checks::SezioneTraveFondDaTipo(*s);
        auto f = checks::CaricaConsolTraveFond(*r, sf, c.Cop, {});
        // Material numbers from 1 to 10 replace the materials loaded with the widening; with any
        // other number those stay.
        if (r->NumMatCls >= 1 && r->NumMatCls <= 10) f.Cls = m.EditorMateriali.Cls(r->NumMatCls);
        if (r->NumMatAcc >= 1 && r->NumMatAcc <= 10) f.Armature = m.EditorMateriali.AcciaioArm(r->NumMatAcc);
        return DisegnaTavolaConsolidamentoFondazione(tr, sf, f, 0, 0);
    }
    if (FormaTipologia(s->Forma) != TFormaTipologia::Rettangolare || r->Tipo < 16 || r->Tipo > 19) {
        t.Errore = chi + ": la tipologia di consolidamento \"" + r->Nome +
                   "\" non è un rinforzo di una trave rettangolare: nessuna tavola";
        return t;
    }
    tr.H = s->D[2];
    const auto k = checks::LeggiDatiConsolidamentoCA(*r);
    // Bars of a beam: the poor bond, the safe reading for every layer.
    const auto mat = MaterialiSovrapposizione(m, k.MatCls, k.MatBarre, false);
    // The third dimension of the section serves only to place the title above the section detail.
    return DisegnaTavolaConsolidamento(tr, s->D[1], s->D[3], *r, 0, 0, stile, mat, &m);
}

TTavolaConsolidamento DisegnaConsolidamentiCA(const nubrel::TInputMovra& m, const checkdata::TCampata* campata,
                                              const checkdata::TColonna* colonna, int indice, int stile)
{
    // A span takes precedence when both pointers are given, and `indice` is used for spans alone:
    // a column is named by its own Filo. With neither, the sheet comes back with its message and
    // an empty drawing.
    if (campata) return DisegnaConsolidamentoCampata(m, *campata, indice, stile);
    if (colonna) return DisegnaConsolidamentoColonna(m, *colonna, stile);
    TTavolaConsolidamento t;
    t.Errore = "Consolidamenti: nessun elemento da disegnare";
    return t;
}

} // namespace drawings::rinforzi

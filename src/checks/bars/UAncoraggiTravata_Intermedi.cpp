// The second anchorage pass at the intermediate supports of a beam line:
// top bars carried across, and the change of depth between level spans.
#include <algorithm>
#include <cmath>

#include "checks/bars/UAncoraggiTravata.h"
#include "checks/bars/UAncoraggiTravata_Geometria.h"

#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

using namespace geometria_ancoraggi;

using checkdata::TPuntoFerro;

constexpr double aiPi = 3.14159265358979323846;

// The angle comes in radians and is compared in degrees, with a tolerance of 0.01 around 0, 180
// and 360. For example 0.0001 rad is 0.0057 degrees and passes, while 0.0002 rad is 0.0115 degrees
// and does not.
bool aiLivello(double radianti)
{
    const double g = radianti * 180.0 / aiPi, tol = 0.01;
    return std::fabs(g) <= tol || std::fabs(g - 180.0) <= tol || std::fabs(g - 360.0) <= tol;
}

// Coordinates up to 1 mm apart, the bound included, count as equal. The steps below recognise a
// bar end lying at a support by this test, so once an end has been carried further than that it no
// longer matches there.
bool aiVicino(float a, float b) { return std::fabs(a - b) <= 1.0f; }

bool aiInclinata(const TDatiAncoraggiTravata& d, std::size_t k)
{
    // An index past the end of the list reads as a span that is not inclined.
    return k < d.Dati.InclCampate.size() && d.Dati.InclCampate[k];
}

// A support next to a wall element is treated only where it has a width.
bool aiSaltaParete(const TDatiAncoraggiTravata& d, std::size_t j)
{
    // A wall on either side of the support is enough. For j = 0 the unsigned j - 1 wraps to the
    // largest value and fails the size test, so nothing is read out of range.
    const bool parete = (j - 1 < d.Pareti.size() && d.Pareti[j - 1] != 0) || (j < d.Pareti.size() && d.Pareti[j] != 0);
    // A width missing from the list reads as 0, so such a support beside a wall is skipped too.
    // Zero-width supports beside a wall are the business of AncoraFerriAppoggioParete.
    return parete && Valore(d.Larghezze, j) == 0.0f;
}

void aiRegistraAggiunto(TFerriOtt& F, std::size_t i, bool iniziale, float R)
{
    // Both lists are brought to the bar count before the write, with 0 for new entries, so i must
    // be below Conta(). R replaces what was stored for that end; it is not added to it.
    F.AncoraggioAggiuntoIniziale.resize(F.Conta(), 0.0f);
    F.AncoraggioAggiuntoFinale.resize(F.Conta(), 0.0f);
    (iniziale ? F.AncoraggioAggiuntoIniziale : F.AncoraggioAggiuntoFinale)[i] = R;
}

// One intermediate support seen by the depth-change step.
struct TAppoggioIntermedio {
    // Runs from 1 to nCampate - 1, so a support exists on both sides.
    std::size_t j = 0;
    float X = 0, Xp = 0, Xs = 0; // axes of supports j, j - 1, j + 1
    float LimDx = 0, LimSx = 0;  // far faces of supports j + 1 and j - 1 less the cover
    // Levels of the bar lines: top, bottom of the deeper span, bottom of the shallower one. With
    // the top face at 3000, depths 600 and 400 and cover 30 they are 2970, 2430 and 2630.
    float yTop = 0, yProf = 0, yBasso = 0;
    // A is the horizontal room from the axis to the far-face line, V the height between the deeper
    // span's bottom and top bar lines. Width 300, depth 600 and cover 30 give A = 120 and V = 540.
    float Faccia = 0, A = 0, V = 0; // far-face line (deeper span's column face on the shallower side)
    int verso = 1;                  // +1: the far face lies at increasing x
};

// Crossing of the lines through a and b (two points each); false for
// parallel lines.
bool aiIncrocio(const TPuntoFerro& a0, const TPuntoFerro& a1, const TPuntoFerro& b0, const TPuntoFerro& b1,
                TPuntoFerro& p)
{
    float x = 0, y = 0;
    int codice = 0;
    vantor::Matematica::IntersSeg(a0.x, a0.y, a1.x, a1.y, b0.x, b0.y, b1.x, b1.y, x, y, codice, 4, 6);
    // p is left as it was for parallel lines. The anchorage step relies on this: it loads the
    // result with the bar's end first and keeps that as the fallback.
    if (codice == 4 || codice == 5)
        return false;
    p = {x, y};
    return true;
}

// The line bends down at the support or runs straight on (degrees as stored,
// 0..360): the bars follow the wall's top face there.
bool aiColmoODiritto(double a, double b)
{
    // a is the slope arriving at the support, b the slope leaving it. 10 then 5 and 350 then 340
    // turn downwards and pass, as does 10 then 350 (up, then down); 5 then 10 turns upwards and
    // fails, as does the valley 350 then 10.
    return (a >= 0 && a < 90 && b >= 0 && b < 90 && a >= b) || (a > 270 && a <= 360 && b > 270 && b <= 360 && a >= b) ||
           (a >= 0 && a < 90 && b > 270 && b <= 360);
}

} // namespace

// Works on the intermediate supports of zero width that touch a wall, the ones aiSaltaParete makes
// the other steps pass over. Bars with an end at the support axis are carried into the wall by the
// anchorage length of the span on the other side, either straight on or bent along the wall's top
// bars. Stubs also have their free end lengthened into their own span.
void AncoraFerriAppoggioParete(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    // A negative span count becomes 0 here; cast directly it would turn into a huge unsigned
    // number. With 0 or 1 spans there is no intermediate support and the loop does not run.
    const std::size_t n = static_cast<std::size_t>(std::max(0, d.nCampate));
    const auto& D = d.Dati;
    const float c = d.Copriferro;
    auto parete = [&](std::size_t k) { return k < d.Pareti.size() && d.Pareti[k] == 1; };
    for (std::size_t i = 1; i < n; ++i) {
        if (Valore(d.Larghezze, i) != 0.0f || !(parete(i - 1) || parete(i)))
            continue;
        // The slopes are stored in radians; aiColmoODiritto takes degrees.
        const double a = Valore(D.InclFinCamp, i - 1) * 180.0 / aiPi, b = Valore(D.InclInizCamp, i) * 180.0 / aiPi;
        const bool colmo = aiColmoODiritto(a, b);
        // With walls on both sides this is true, so the one before the support is taken as the
        // wall and s becomes the span after it.
        const bool prima = d.Pareti.at(i - 1) != 0; // the wall lies before the support
        const std::size_t s = prima ? i : i - 1;
        const float xi = D.CoordAssePil.at(i), ei = D.EstradossoTrave.at(i);
        // The wall's top-bar line through the support, with the wall's slope there.
        const double tw = std::tan(prima ? Valore(D.InclFinCamp, i - 1) : Valore(D.InclInizCamp, i));
        // Two points 10 m either side of the axis fix the line, which passes through the axis at
        // the top level less the cover. The cover is taken off vertically, whatever the slope.
        const TPuntoFerro w0{xi - 10000.0f, static_cast<float>(ei - c - 10000.0 * tw)};
        const TPuntoFerro w1{xi + 10000.0f, static_cast<float>(ei - c + 10000.0 * tw)};
        for (std::size_t j = 0; j < Ferri.Conta(); ++j) {
            auto& p = Ferri.Coordinate[j];
            if (p.size() < 2)
                continue;
            const uint8_t t = Ferri.TipoFerro[j];
            float R = 0;
            const float L = LunghezzaAncoraggioFerro(d, Ferri, static_cast<int32_t>(j), static_cast<int32_t>(s), true,
                                                     Valore(d.Larghezze, i), false, R);
            // The anchorage ends on the vertical at xa, on the wall's side of the axis: with the
            // axis at 5000 and L = 600 it stands at 4400 for a wall before the support and at 5600
            // for one after it. L is thus measured horizontally, also for a sloping bar.
            const float xa = prima ? xi - L : xi + L;
            const TPuntoFerro a0{xa, ei - 10000.0f}, a1{xa, ei + 10000.0f};
            // Only x is compared here, so the level of the end plays no part; the bar type decides
            // below whether it is treated as a top or a bottom bar.
            const bool inizia = std::fabs(p.front().x - xi) <= 1.0f, finisce = std::fabs(p.back().x - xi) <= 1.0f;
            const bool superiore = t == TF_DirittoSup || t == TF_Sagomato;
            const bool inferiore = t == TF_DirittoInf || t == TF_DirittoAlaSup;
            // The free end of a stub carried L further into its own span.
            auto allungaMoncone = [&](std::size_t campata) {
                // In an inclined span the free end stays where it is.
                if (campata < D.InclCampate.size() && D.InclCampate[campata])
                    return;
                // The copy must be taken before the end is moved: it gives the registration call
                // the bars as they were, and it holds the values of the three lists put back
                // afterwards.
                TFerriOtt copia;
                CopiaFerriOtt(Ferri, copia);
                auto& q = Ferri.Coordinate[j];
                const std::size_t u = q.size() - 1;
                // The free end is the last point and moves away from the wall: towards larger x
                // when the wall comes before the support, towards smaller x otherwise.
                const float xs = prima ? q[u].x + L : q[u].x - L;
                PortaEstremoSuRetta(q[u - 1].x, q[u - 1].y, q[u].x, xs, -10000.0f, xs, 10000.0f, q[u].y);
                RegistraAncoraggiAllungamento(0, static_cast<int32_t>(j), Ferri, copia);
                // These three lists return to their values from before the registration call, so
                // what it does to them is dropped. AncoraggioAggiuntoIniziale is not put back and
                // keeps what the call leaves there.
                Ferri.AncoraggioIniziale = copia.AncoraggioIniziale;
                Ferri.AncoraggioFinale = copia.AncoraggioFinale;
                Ferri.AncoraggioAggiuntoFinale = copia.AncoraggioAggiuntoFinale;
            };
            // The end at index 0 (inizio) or at the back, along the segment
            // (e0, e1) from the end inwards: straight to the anchorage line,
            // or along the wall's top bars.
            auto ancora = [&](bool inizio, bool lungoParete, bool inf) {
                // Both points are copied, not referenced, because the insertions below can move
                // the contents of p.
                const TPuntoFerro e0 = inizio ? p[0] : p.back(), e1 = inizio ? p[1] : p[p.size() - 2];
                auto aggiungi = [&](const TPuntoFerro& q) {
                    if (inizio)
                        p.insert(p.begin(), q);
                    else
                        p.push_back(q);
                };
                // The three results start at the bar's end, so a crossing that does not exist
                // leaves a usable point.
                TPuntoFerro Q = e0, P = e0, W = e0;
                const bool haQ = aiIncrocio(e1, e0, a0, a1, Q);
                aiIncrocio(w0, w1, a0, a1, W);
                if (!lungoParete) {
                    // Without a crossing, as for a vertical end segment, no point is added.
                    if (haQ)
                        aggiungi(Q);
                } else if (!inf) {
                    // The end is moved to where the bar meets the wall's top-bar line and the bar
                    // then follows that line to W. When the two are parallel, as with a level beam
                    // and a level wall, the end stays put and just W is added.
                    if (aiIncrocio(e1, e0, w0, w1, P))
                        (inizio ? p.front() : p.back()) = P;
                    aggiungi(W);
                } else {
                    // A bottom bar meeting the wall's top bars before its
                    // anchorage is complete is bent onto them.
                    const bool haP = aiIncrocio(e1, e0, w0, w1, P);
                    // Tells whether the bar meets the wall's top bars on the support's side of the
                    // anchorage line. With the wall before the support and xa = 4400, a meeting
                    // point at 4700 gives the bend P then W; one at 4200 lies beyond the
                    // anchorage, and the bar goes straight to Q.
                    const bool prima_ = prima ? P.x > xa : P.x <= xa;
                    if (haP && prima_) {
                        aggiungi(P);
                        aggiungi(W);
                    } else if (haQ)
                        aggiungi(Q);
                }
                aiRegistraAggiunto(Ferri, j, inizio, R);
            };
            if (prima) {
                // With the wall before the support, the bars to anchor belong to the span after it
                // and so start at the axis.
                if (!inizia)
                    continue;
                if (superiore || inferiore)
                    ancora(true, colmo, inferiore);
                else if (t == TF_MonconeSupSx || t == TF_MonconeInfSx) {
                    // The support end is anchored first; allungaMoncone then works on the last
                    // point, which an insertion at the front leaves in place.
                    ancora(true, colmo, t == TF_MonconeInfSx);
                    allungaMoncone(i);
                }
            } else {
                if (finisce && (superiore || inferiore))
                    ancora(false, colmo, inferiore);
                else if (inizia && (t == TF_MonconeSupDx || t == TF_MonconeInfDx)) {
                    // These stubs are stored from the support outwards, so their anchored end is
                    // index 0 although they lie before the support; straight bars arrive here with
                    // their last point.
                    ancora(true, colmo, t == TF_MonconeInfDx);
                    allungaMoncone(i - 1);
                }
            }
        }
    }
}

// For each bar and each intermediate support between level spans, an end lying on the support axis
// at the top bar line gets one more point, level with it, on the other side of the axis. The old
// end remains as an inner point. The bar enters the neighbouring span only if that span's section
// is at least as wide as the one it comes from.
void ProlungaFerriSuperioriAppoggiIntermedi(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t n = static_cast<std::size_t>(std::max(0, d.nCampate));
    const auto& D = d.Dati;
    for (std::size_t i = 0; i < Ferri.Conta(); ++i)
        for (std::size_t j = 1; j < n; ++j) {
            if (aiSaltaParete(d, j))
                continue;
            if (!aiLivello(Valore(D.InclFinCamp, j - 1)) || !aiLivello(Valore(D.InclInizCamp, j)))
                continue;
            const uint8_t t = Ferri.TipoFerro[i];
            // Bottom types are left out by type; for the others the level test in inQ decides.
            if (t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx)
                continue;
            auto& p = Ferri.Coordinate[i];
            if (p.size() < 2)
                continue;
            const float X = D.CoordAssePil.at(j), yQ = D.EstradossoTrave.at(j) - d.Copriferro;
            const float W = d.Larghezze.at(j);
            // The end must match in both x and level. With the top face at 3000 and cover 30, an
            // end at 2970 give or take 1 mm is accepted.
            auto inQ = [&](const TPuntoFerro& q) { return aiVicino(q.x, X) && aiVicino(q.y, yQ); };
            const float b0 = Valore(D.BaseSez, j - 1), b1 = Valore(D.BaseSez, j);
            const int32_t si = static_cast<int32_t>(i);
            float R = 0;
            // Towards span j - 1 (decreasing x) or span j (increasing x), by
            // the anchorage of the span entered.
            if (inQ(p.front()) && p.back().x > X && b0 >= b1) {
                // The four cases differ in which end lies at the support and on which side the
                // bar's other end is. Their widths are compared with >=, so between equal sections
                // bars may cross in either direction.
                const float L = LunghezzaAncoraggioFerro(d, Ferri, si, static_cast<int32_t>(j - 1), true, W, false, R);
                p.insert(p.begin(), TPuntoFerro{p.front().x - L, p.front().y});
                aiRegistraAggiunto(Ferri, i, true, R);
            }
            if (inQ(p.back()) && p.front().x > X && b0 >= b1) {
                const float L = LunghezzaAncoraggioFerro(d, Ferri, si, static_cast<int32_t>(j - 1), true, W, false, R);
                p.push_back({p.back().x - L, p.back().y});
                aiRegistraAggiunto(Ferri, i, false, R);
            }
            if (inQ(p.front()) && p.back().x < X && b1 >= b0) {
                const float L = LunghezzaAncoraggioFerro(d, Ferri, si, static_cast<int32_t>(j), true, W, false, R);
                p.insert(p.begin(), TPuntoFerro{p.front().x + L, p.front().y});
                aiRegistraAggiunto(Ferri, i, true, R);
            }
            if (inQ(p.back()) && p.front().x < X && b1 >= b0) {
                const float L = LunghezzaAncoraggioFerro(d, Ferri, si, static_cast<int32_t>(j), true, W, false, R);
                p.push_back({p.back().x + L, p.back().y});
                aiRegistraAggiunto(Ferri, i, false, R);
            }
        }
}

// Treats bar i at the intermediate supports where both spans are level and equally deep.
// ValutaFusioneFerriAppoggio is asked first whether the bar's level can be joined there. A bar
// that can be is carried across by the anchorage length of the span entered; otherwise it is
// handed to AncoraFerriPrimoAppoggio and AncoraFerriUltimoAppoggio. The bar is changed in place,
// so later supports see the result of earlier ones.
void AncoraFerriAppoggioStessaAltezza(int32_t i, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t n = static_cast<std::size_t>(std::max(0, d.nCampate));
    // A negative i becomes a very large index and is turned away by the size test below.
    const std::size_t si = static_cast<std::size_t>(i);
    if (si >= Ferri.Conta() || n < 2)
        return;
    const auto& D = d.Dati;
    const float c = d.Copriferro;
    std::vector<TPunti> assi = d.Assi;
    // With fewer axis lines than spans, the whole set is rebuilt from support axes and top levels.
    // That reads one entry more than there are spans, since n spans have n + 1 supports; at()
    // throws if one is lacking.
    if (assi.size() < n) {
        assi.clear();
        for (std::size_t k = 0; k < n; ++k)
            assi.push_back({TPuntoFerro{D.CoordAssePil.at(k), D.EstradossoTrave.at(k)},
                            TPuntoFerro{D.CoordAssePil.at(k + 1), D.EstradossoTrave.at(k + 1)}});
    }
    // A reference into Ferri, not a copy: after a hand-over it shows what the called steps left,
    // which is why the point count is tested again further down.
    auto& p = Ferri.Coordinate[si];
    auto L = [&](int32_t k, bool piegato, float larghezza, bool senzaMinimo, float& R) {
        return LunghezzaAncoraggioFerro(d, Ferri, i, k, piegato, larghezza, senzaMinimo, R);
    };
    for (std::size_t j = 1; j < n; ++j) {
        if (aiSaltaParete(d, j))
            continue;
        const int32_t sj = static_cast<int32_t>(j), jp = sj - 1;
        auto consegna = [&] {
            AncoraFerriPrimoAppoggio(i, sj, d, Ferri);
            AncoraFerriUltimoAppoggio(i, sj, d, Ferri);
        };
        const uint8_t t = Ferri.TipoFerro[si];
        const int32_t lato = t == TF_DirittoSup ? 1 : t == TF_DirittoInf ? 2 : -1;
        float dL = 0, dR = 0;
        bool sup = false, inf = false;
        // Evaluated anew at each support, because p may have been changed at the one before.
        ValutaFusioneFerriAppoggio(jp, sj, d.Sezioni, assi, d.RotazioniSezioni, D.CoordAssePil, p, lato, dL, dR, sup,
                                   inf);
        const bool tipoSup = t == TF_DirittoSup || t == TF_MonconeSupSx || t == TF_MonconeSupDx || t == TF_Sagomato;
        const bool tipoInf = t == TF_DirittoInf || t == TF_MonconeInfSx || t == TF_MonconeInfDx || t == TF_DirittoAlaSup;
        // This hand-over and the next come before the slope and depth tests, so they also apply at
        // inclined supports and at changes of depth. A bar that passes both is simply left alone
        // there.
        if ((tipoSup && !sup) || (tipoInf && !inf)) {
            consegna();
            continue;
        }
        // Axes whose ends are more than 50 mm apart, in x or in height, do not meet at the
        // support.
        if (std::fabs(assi[j - 1][1].x - assi[j][0].x) > 50 || std::fabs(assi[j - 1][1].y - assi[j][0].y) > 50) {
            consegna();
            continue;
        }
        if (!aiLivello(Valore(D.InclFinCamp, j - 1)) || !aiLivello(Valore(D.InclInizCamp, j)))
            continue;
        // Larger differences are dealt with by AncoraFerriVariazioneAltezzaTrave.
        if (std::fabs(D.AltezzaSez.at(j) - D.AltezzaSez.at(j - 1)) > 1.0f)
            continue;
        if (p.size() < 2)
            continue;
        const float X = D.CoordAssePil.at(j), T = D.EstradossoTrave.at(j), W = d.Larghezze.at(j);
        // For a top face at 3000, depth 500 and cover 30 the bar lines lie at 2970 and 2530.
        const float yt = T - c, yb = T - (D.AltezzaSez.at(j) - c);
        const float limDx = D.CoordAssePil.at(j + 1) + d.Larghezze.at(j + 1) / 2 - c;
        const float limSx = D.CoordAssePil.at(j - 1) - (d.Larghezze.at(j - 1) / 2 - c);
        auto limita = [&](TPuntoFerro& q) {
            // An end past the far face of the neighbouring support is set 10 mm inside the limit.
            // With the axis at 6000, width 300 and cover 30 the limit is 6120, so an end at 6200
            // goes back to 6110 while one at 6115 stays.
            if (q.x > limDx)
                q.x = limDx - 10;
            if (q.x < limSx)
                q.x = limSx + 10;
        };
        auto in = [&](const TPuntoFerro& q, float y) { return aiVicino(q.x, X) && aiVicino(q.y, y); };
        auto fine = [&](float l) {
            p.push_back({p.back().x + l, p.back().y});
            limita(p.back());
        };
        auto inizio = [&](float l) {
            p.insert(p.begin(), TPuntoFerro{p.front().x + l, p.front().y});
            limita(p.front());
        };
        auto coda = [&](std::size_t k, float segno, int32_t campata) {
            if (aiInclinata(d, k))
                return;
            float r = 0;
            // The last point itself is moved, with its height unchanged, by the unbent length of
            // the span it lies in. The value returned in r is dropped, so the added-anchorage
            // lists hold just the support end.
            p.back().x += segno * L(campata, false, 0, false, r);
        };
        float R = 0;
        // Top level: a change goes on to the bottom level, a hand-over ends
        // the support.
        bool cambiato = false, consegnato = false;
        if (in(p.back(), yt) && p.front().x < X && (t == TF_DirittoSup || t == TF_DirittoInf)) {
            // A bar goes into span j when dR is not smaller than dL, and the cases below that
            // enter span j - 1 ask for the opposite. With equal values both directions are open.
            if (dR >= dL && t == TF_DirittoSup) {
                fine(L(sj, true, W, false, R));
                aiRegistraAggiunto(Ferri, si, false, R);
                cambiato = true;
            } else if (dR < dL) {
                consegna();
                consegnato = true;
            }
        }
        if (!cambiato && !consegnato && in(p.front(), yt) && p.back().x > X &&
            (t == TF_DirittoSup || t == TF_DirittoAlaInf)) {
            if (dR <= dL) {
                inizio(-L(jp, true, W, false, R));
                aiRegistraAggiunto(Ferri, si, true, R);
                cambiato = true;
            } else {
                consegna();
                consegnato = true;
            }
        }
        if (!cambiato && !consegnato && in(p.front(), yt) && p.back().x < X && t == TF_MonconeSupDx) {
            if (dR >= dL) {
                // Both ends of a stub change: the free one is lengthened within its own span j -
                // 1, the one at the axis is carried into span j.
                coda(j - 1, -1, jp);
                inizio(L(sj, true, W, true, R));
                aiRegistraAggiunto(Ferri, si, true, R);
                cambiato = true;
            } else {
                consegna();
                consegnato = true;
            }
        }
        if (!cambiato && !consegnato && in(p.front(), yt) && p.back().x > X && t == TF_MonconeSupDx) {
            if (dR <= dL) {
                coda(j, +1, sj);
                inizio(-L(jp, true, W, true, R));
                aiRegistraAggiunto(Ferri, si, true, R);
            } else {
                consegna();
                consegnato = true;
            }
        }
        // A hand-over closes the support, and the called steps may have left the bar with too few
        // points for the tests below.
        if (consegnato || p.size() < 2)
            continue;
        // Bottom level.
        const bool diritto = t == TF_DirittoInf || t == TF_DirittoAlaSup;
        if (in(p.back(), yb) && p.front().x < X - 10 && diritto) {
            if (dR >= dL) {
                fine(L(sj, true, W, false, R));
                aiRegistraAggiunto(Ferri, si, false, R);
            } else {
                consegna();
                continue;
            }
        }
        if (in(p.front(), yb) && p.back().x > X && diritto) {
            if (dR <= dL) {
                inizio(-L(jp, true, W, false, R));
                aiRegistraAggiunto(Ferri, si, true, R);
            } else
                consegna();
            // A bar starting here at the bottom line is finished for this support, whether
            // lengthened or handed over.
            continue;
        }
        if (in(p.front(), yb) && p.back().x < X && t == TF_MonconeInfDx) {
            if (dR >= dL) {
                coda(j - 1, -1, jp);
                inizio(L(sj, true, W, false, R));
                aiRegistraAggiunto(Ferri, si, true, R);
            } else
                consegna();
            continue;
        }
        if (in(p.front(), yb) && p.back().x > X && t == TF_MonconeInfSx) {
            if (dR <= dL) {
                coda(j, +1, sj);
                inizio(-L(jp, true, W, false, R));
                aiRegistraAggiunto(Ferri, si, true, R);
            } else
                consegna();
        }
    }
}

// Treats bar i where two level spans of different depth meet. Top bars and the shallower span's
// bottom bars run on across the support; the deeper span's bottom bars are turned up at the
// column's far face. Which section is wider decides between this and a hand-over to the first and
// last support steps. The second pass finds the bar as the first one left it.
void AncoraFerriVariazioneAltezzaTrave(int32_t i, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t n = static_cast<std::size_t>(std::max(0, d.nCampate));
    const std::size_t si = static_cast<std::size_t>(i);
    if (si >= Ferri.Conta() || n < 2)
        return;
    const auto& D = d.Dati;
    const float c = d.Copriferro;
    // First the supports where the left span is deeper, then those where the
    // right span is.
    for (int passo = 1; passo <= 2; ++passo)
        for (std::size_t j = 1; j < n; ++j) {
            if (aiSaltaParete(d, j))
                continue;
            if (!aiLivello(Valore(D.InclFinCamp, j - 1)) || !aiLivello(Valore(D.InclInizCamp, j)))
                continue;
            const float H0 = D.AltezzaSez.at(j - 1), H1 = D.AltezzaSez.at(j);
            // Spans of equal depth fail both tests and are passed over.
            if (passo == 1 ? !(H0 > H1) : !(H0 < H1))
                continue;
            TAppoggioIntermedio a;
            a.j = j;
            a.X = D.CoordAssePil.at(j);
            a.Xp = D.CoordAssePil.at(j - 1);
            a.Xs = D.CoordAssePil.at(j + 1);
            a.LimDx = a.Xs + d.Larghezze.at(j + 1) / 2 - c;
            a.LimSx = a.Xp - (d.Larghezze.at(j - 1) / 2 - c);
            const float T = D.EstradossoTrave.at(j), W = d.Larghezze.at(j);
            const float Hd = std::max(H0, H1), Hs = std::min(H0, H1);
            a.yTop = T - c;
            a.yProf = T - (Hd - c);
            a.yBasso = T - (Hs - c);
            // The far face lies on the shallower side: to the right when the left span is deeper,
            // to the left otherwise. With the axis at 5000, width 300 and cover 30 it is 5120 in
            // the first pass and 4880 in the second.
            a.verso = passo == 1 ? 1 : -1;
            a.Faccia = a.X + a.verso * (W / 2 - c);
            a.A = std::fabs(W / 2 - c);
            a.V = std::fabs(Hd - 2 * c);
            const float B0 = Valore(D.BaseSez, j - 1), B1 = Valore(D.BaseSez, j);
            const int32_t sj = static_cast<int32_t>(j), jp = sj - 1;
            auto& p = Ferri.Coordinate[si];
            auto L = [&](int32_t k, bool piegato, float larghezza, bool senzaMinimo, float& R) {
                return LunghezzaAncoraggioFerro(d, Ferri, i, k, piegato, larghezza, senzaMinimo, R);
            };
            auto consegna = [&] {
                AncoraFerriPrimoAppoggio(i, sj, d, Ferri);
                AncoraFerriUltimoAppoggio(i, sj, d, Ferri);
            };
            auto a_ = [&](const TPuntoFerro& q, float y) { return aiVicino(q.x, a.X) && aiVicino(q.y, y); };
            // True for a bar that reaches back to support j - 1 or past it, judged by its first
            // two points; in an inclined span it is enough to start before X. It reads p[1], so at
            // least two points are required. arrivo is the mirror case with the last two points.
            auto partenza = [&] {
                return p[0].x < a.Xp || p[1].x < a.Xp || aiVicino(p[0].x, a.Xp) ||
                       (p[0].x < a.X && aiInclinata(d, j - 1));
            };
            auto arrivo = [&] {
                const auto& Pn = p.back();
                const auto& Pm = p[p.size() - 2];
                return Pn.x > a.Xs || Pm.x > a.Xs || aiVicino(Pn.x, a.Xs) || (Pn.x > a.X && aiInclinata(d, j));
            };
            // Compares the two end heights; points in between are not looked at.
            auto orizzontale = [&] { return aiVicino(p.back().y, p.front().y); };
            auto limita = [&](TPuntoFerro& q) {
                if (q.x > a.LimDx)
                    q.x = a.LimDx - 10;
                if (q.x < a.LimSx)
                    q.x = a.LimSx + 10;
            };
            auto allungaFine = [&](float l) {
                p.push_back({p.back().x + l, p.back().y});
                limita(p.back());
            };
            auto allungaInizio = [&](float l) {
                p.insert(p.begin(), TPuntoFerro{p.front().x + l, p.front().y});
                limita(p.front());
            };
            auto coda = [&](float l) { p.back().x += l; };
            // Bent into the column at the far face: straight within the
            // room, else up the face as far as the top bar line. True for
            // the bent forms.
            auto piega = [&](bool fine, float l) {
                // Example with A = 120 and V = 540: a length of 100 stays straight; 500 uses 120
                // to reach the face and rises 380; 800 would rise 680 and is cut to 540, which
                // ends at the top bar line.
                if (l <= a.A) {
                    if (fine)
                        p.push_back({p.back().x + a.verso * l, p.back().y});
                    else
                        p.insert(p.begin(), TPuntoFerro{p.front().x + a.verso * l, p.front().y});
                    return false;
                }
                const TPuntoFerro angolo{a.Faccia, a.yProf};
                const TPuntoFerro cima{a.Faccia, a.yProf + std::min(l - a.A, a.V)};
                if (fine) {
                    // The end is moved to the corner instead of gaining a point, since the axis
                    // and the corner lie on the same bottom bar line.
                    p.back() = angolo;
                    p.push_back(cima);
                } else {
                    p.front() = angolo;
                    p.insert(p.begin(), cima);
                }
                return true;
            };
            if (p.size() < 2)
                continue;
            float R = 0;
            // Top bars: one change among the first four cases.
            bool cambiato = false;
            // A hand-over does not set cambiato, so the cases that follow still examine the bar as
            // the called steps left it. Hence the repeated point count tests.
            if (!cambiato && a_(p.back(), a.yTop) && partenza()) {
                if (B0 > B1)
                    consegna();
                else {
                    allungaFine(L(sj, true, W, false, R));
                    aiRegistraAggiunto(Ferri, si, false, R);
                    cambiato = true;
                }
            }
            if (!cambiato && p.size() >= 2 && a_(p.front(), a.yTop) && arrivo()) {
                if (B0 < B1)
                    consegna();
                else {
                    allungaInizio(-L(jp, true, W, false, R));
                    aiRegistraAggiunto(Ferri, si, true, R);
                    cambiato = true;
                }
            }
            // A bar starting at the axis and ending inside span j - 1. The first pass also asks
            // for both ends at the same height, which keeps a bar that changes level out of this
            // case.
            if (!cambiato && p.size() >= 2 && a_(p.front(), a.yTop) && (passo == 2 || orizzontale()) &&
                p.back().x > a.Xp && p.back().x < a.X) {
                if (B0 > B1)
                    consegna();
                else {
                    float r = 0;
                    if (!aiInclinata(d, j - 1))
                        coda(-L(passo == 1 ? jp : sj, false, 0, false, r));
                    allungaInizio(L(sj, true, W, false, R));
                    aiRegistraAggiunto(Ferri, si, true, R);
                    cambiato = true;
                }
            }
            if (!cambiato && p.size() >= 2 && a_(p.front(), a.yTop) && (passo == 2 || orizzontale()) &&
                p.back().x > a.X && p.back().x < a.Xs) {
                if (B0 < B1)
                    consegna();
                else {
                    float r = 0;
                    if (!aiInclinata(d, j))
                        coda(L(jp, false, 0, false, r));
                    allungaInizio(-L(jp, true, W, false, R));
                    aiRegistraAggiunto(Ferri, si, true, R);
                }
            }
            if (p.size() < 2)
                continue;
            // Bottom bars: the deeper span's cannot run on and are bent into
            // the column; the shallower span's run on at their own level.
            const bool diritto = Ferri.TipoFerro[si] == TF_DirittoInf || Ferri.TipoFerro[si] == TF_DirittoAlaSup;
            if (passo == 1) {
                if (a_(p.back(), a.yProf) && partenza()) {
                    if (B0 > B1)
                        consegna();
                    else {
                        // The length is that of the span beyond the support, although the bar
                        // stops in the column.
                        piega(true, L(sj, true, W, true, R));
                        aiRegistraAggiunto(Ferri, si, false, R);
                    }
                }
                // The shallower span's bar can go on level because its line lies within the deeper
                // section.
                if (p.size() >= 2 && a_(p.front(), a.yBasso) && p.back().x > a.X + 10 && diritto) {
                    if (B0 < B1)
                        consegna();
                    else {
                        allungaInizio(-L(jp, true, W, false, R));
                        aiRegistraAggiunto(Ferri, si, true, R);
                    }
                }
                if (p.size() >= 2 && a_(p.front(), a.yProf) && orizzontale() && p.back().x > a.Xp &&
                    p.back().x < a.X) {
                    if (B0 > B1)
                        consegna();
                    else {
                        // The result is kept because a length is stored here just for the bent
                        // form; an end that fits straight in the column leaves the lists as they
                        // were.
                        const bool piegato = piega(false, L(sj, true, W, true, R));
                        float r = 0;
                        if (!aiInclinata(d, j - 1))
                            coda(-L(jp, false, 0, false, r));
                        if (piegato)
                            aiRegistraAggiunto(Ferri, si, true, R);
                    }
                }
                if (p.size() >= 2 && a_(p.front(), a.yBasso) && orizzontale() && p.back().x > a.X &&
                    p.back().x < a.Xs) {
                    if (B0 < B1)
                        consegna();
                    else {
                        float r = 0;
                        // This stub is carried over by the unbent length with zero width, and 0 is
                        // stored as its added anchorage.
                        p.insert(p.begin(), TPuntoFerro{p.front().x - L(jp, false, 0, false, r), p.front().y});
                        if (!aiInclinata(d, j))
                            coda(L(sj, false, W, false, r));
                        limita(p.front());
                        aiRegistraAggiunto(Ferri, si, true, 0);
                    }
                }
            } else {
                // The second pass mirrors the first: the left span is now the shallower one, so
                // its bottom bars run on to the right.
                if (a_(p.back(), a.yBasso) && partenza()) {
                    if (B0 > B1)
                        consegna();
                    else {
                        allungaFine(L(sj, true, W, false, R));
                        aiRegistraAggiunto(Ferri, si, false, R);
                    }
                }
                if (p.size() >= 2 && a_(p.front(), a.yProf) && arrivo()) {
                    if (B0 < B1)
                        consegna();
                    else {
                        // verso is -1 here, so the bar runs left from the axis to the far face
                        // before it turns up.
                        piega(false, L(jp, true, W, true, R));
                        aiRegistraAggiunto(Ferri, si, true, R);
                    }
                }
                if (p.size() >= 2 && a_(p.front(), a.yBasso) && p.back().x > a.Xp && p.back().x < a.X) {
                    if (B0 > B1)
                        consegna();
                    else {
                        allungaInizio(L(sj, true, W, false, R));
                        // A separate variable takes the tail's value, so R still holds the support
                        // end's when it is stored.
                        float r = 0;
                        if (!aiInclinata(d, j - 1))
                            coda(-L(jp, false, 0, false, r));
                        aiRegistraAggiunto(Ferri, si, true, R);
                    }
                }
                if (p.size() >= 2 && a_(p.front(), a.yProf) && p.back().x > a.X && p.back().x < a.Xs) {
                    if (B0 < B1)
                        consegna();
                    else {
                        // The support end is bent first and the free end lengthened after; the
                        // bend touches the front of the bar, so the last point is still the free
                        // end.
                        piega(false, L(jp, true, W, true, R));
                        float r = 0;
                        if (!aiInclinata(d, j))
                            coda(L(sj, false, 0, false, r));
                        aiRegistraAggiunto(Ferri, si, true, R);
                    }
                }
            }
        }
}

} // namespace checks

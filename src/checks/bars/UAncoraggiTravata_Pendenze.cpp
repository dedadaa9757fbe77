// The second anchorage pass at the intermediate supports where the beam
// line's slope changes: the step that builds the support's construction
// lines and runs its three slope phases (level to inclined, inclined to
// level, between inclined spans), the stub lengthening on inclined spans,
// the trimming at the neighbouring columns, and the slope-change anchorage
// of top bars at a ridge or a valley.
//
// Slopes are read in degrees within 0..360 (a falling span at -15 degrees
// is a span at 345): rising 0..90 or 180..270, falling 90..180 or 270..360.
#include <algorithm>
#include <cmath>

#include "checks/bars/UAncoraggiTravata.h"
#include "checks/bars/UAncoraggiTravata_Geometria.h"

#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

using namespace geometria_ancoraggi;

using checkdata::TPuntoFerro;
namespace apM = vantor::Matematica;

constexpr double apPi = 3.14159265358979323846;
constexpr double apTolAng = 0.01; // degrees, every slope comparison

TPunti apOriz(float x, float y) { return Segmento(x - 100000.0f, y, x + 100000.0f, y); }

// Degrees within 0..360.
double apGradi(double radianti)
{
    double g = std::fmod(radianti * 180.0 / apPi, 360.0);
    if (g < 0)
        g += 360.0;
    return g;
}

bool apLivello(double g) { return std::fabs(g) <= apTolAng || std::fabs(g - 180) <= apTolAng || std::fabs(g - 360) <= apTolAng; }
bool apSale(double g) { return (g > 0 && g < 90) || (g > 180 && g < 270); }
bool apScende(double g) { return (g > 90 && g < 180) || (g > 270 && g < 360); }

bool apInP(const TPuntoFerro& q, const TPuntoFerro& P) { return std::fabs(q.x - P.x) <= 1.0f && std::fabs(q.y - P.y) <= 1.0f; }

bool apInclinata(const TDatiAncoraggiTravata& d, std::size_t k)
{
    return k < d.Dati.InclCampate.size() && d.Dati.InclCampate[k];
}

// One bar at one intermediate support: the point operations, the anchorage
// lengths with the reduction cell, the hand-over to the end anchorage.
struct TBarraAppoggio {
    const TDatiAncoraggiTravata& d;
    TFerriOtt& F;
    float& cella;
    int32_t i, j;
    std::size_t si, sj;
    float A, E, c, B, d0;

    TBarraAppoggio(int32_t i_, int32_t j_, const TDatiAncoraggiTravata& d_, float& cella_, TFerriOtt& F_)
        : d(d_), F(F_), cella(cella_), i(i_), j(j_), si(static_cast<std::size_t>(i_)), sj(static_cast<std::size_t>(j_))
    {
        A = d.Dati.CoordAssePil.at(sj);
        E = d.Dati.EstradossoTrave.at(sj);
        c = d.Copriferro;
        B = Valore(d.Larghezze, sj);
        d0 = B / 2 - c;
    }
    // La(s; colonna, corta, larghezza): the one routine; the cell keeps the
    // face reduction of the latest call.
    float La(std::size_t s, bool colonna, bool corta, float larghezza)
    {
        float r = 0;
        const float l = LunghezzaAncoraggioFerro(d, F, i, static_cast<int32_t>(s), colonna, larghezza, corta, r);
        cella = r;
        return l;
    }
    TPunti& p() { return F.Coordinate[si]; }
    TPuntoFerro& primo() { return p().front(); }
    TPuntoFerro& ultimo() { return p().back(); }
    TPuntoFerro secondo() { return p().size() > 1 ? p()[1] : p().front(); }
    TPuntoFerro penultimo() { return p().size() > 1 ? p()[p().size() - 2] : p().back(); }
    void accoda(const TPuntoFerro& q) { p().push_back(q); }
    void anteponi(const TPuntoFerro& q) { p().insert(p().begin(), q); }
    uint8_t tipo() const { return F.TipoFerro[si]; }
    float bL() const { return Valore(d.Dati.BaseSez, sj - 1); }
    float bR() const { return Valore(d.Dati.BaseSez, sj); }
    float hL() const { return Valore(d.Dati.AltezzaSez, sj - 1); }
    float hR() const { return Valore(d.Dati.AltezzaSez, sj); }
    float Ap() const { return d.Dati.CoordAssePil.at(sj - 1); }
    float As() const { return d.Dati.CoordAssePil.at(sj + 1); }
    void registraInizio()
    {
        F.AncoraggioAggiuntoIniziale.resize(F.Conta(), 0.0f);
        F.AncoraggioAggiuntoIniziale[si] = cella;
    }
    void registraFine()
    {
        F.AncoraggioAggiuntoFinale.resize(F.Conta(), 0.0f);
        F.AncoraggioAggiuntoFinale[si] = cella;
    }
    // The end a rule anchors: the last point where the bar arrives at the
    // support (`fine`, points appended), else the first where it leaves it
    // (points put before); the anchorage recorded at that end.
    TPuntoFerro& capo(bool fine) { return fine ? ultimo() : primo(); }
    void aggiungi(bool fine, const TPuntoFerro& q)
    {
        if (fine)
            accoda(q);
        else
            anteponi(q);
    }
    void registra(bool fine)
    {
        if (fine)
            registraFine();
        else
            registraInizio();
    }
    // Recorded at its end; a bar leaving the support has its far end drawn
    // back by the anchorage in span `s` (towards the left).
    void registraTirando(bool fine, std::size_t s, float larghezza)
    {
        registra(fine);
        if (!fine)
            ultimo().x -= La(s, false, false, larghezza);
    }
    // Recorded at its start; a stub has its far end carried on by the
    // anchorage in span `s` (towards the right).
    void registraMoncone(bool moncone, std::size_t s, float larghezza)
    {
        registraInizio();
        if (moncone)
            ultimo().x += La(s, false, false, larghezza);
    }
    // Anchored as at an end support: as the start of span j, then as the end
    // of span j - 1.
    void estremo()
    {
        AncoraFerriPrimoAppoggio(i, j, d, F);
        AncoraFerriUltimoAppoggio(i, j, d, F);
    }
    void tagliaInizioPrecedente() { TagliaFerroFiliPilastriAdiacenti(i, j, true, 1, 'L', c, d.Larghezze, d.Dati.CoordAssePil, F); }
    void tagliaInizioSeguente() { TagliaFerroFiliPilastriAdiacenti(i, j, true, 0, 'D', c, d.Larghezze, d.Dati.CoordAssePil, F); }
    void tagliaFine() { TagliaFerroFiliPilastriAdiacenti(i, j, false, 1, 'L', c, d.Larghezze, d.Dati.CoordAssePil, F); }
    // Trimmed at the neighbouring column on the side the rule works on.
    void taglia(bool fine)
    {
        if (fine)
            tagliaFine();
        else
            tagliaInizioSeguente();
    }
    // With `gomito` the bar turns at P1 towards P2, else it goes straight
    // to Q (points added at the end the rule works on, in that order).
    void gomitoODiritto(bool fine, bool gomito, const TPuntoFerro& P1, const TPuntoFerro& P2, const TPuntoFerro& Q)
    {
        if (gomito) {
            aggiungi(fine, P1);
            aggiungi(fine, P2);
        } else
            aggiungi(fine, Q);
    }
    // With `gomito` the end point moves to P1 and the bar turns there
    // towards P2, else it goes on straight to Q.
    void gomitoDalCapo(bool fine, bool gomito, const TPuntoFerro& P1, const TPuntoFerro& P2, const TPuntoFerro& Q)
    {
        if (gomito) {
            capo(fine) = P1;
            aggiungi(fine, P2);
        } else
            aggiungi(fine, Q);
    }
    // To the nearer of two crossings: to Q1 and then level to Q2's
    // vertical where Q1 comes first, else straight to Q2.
    void aLivello(bool fine, const TPuntoFerro& Q1, const TPuntoFerro& Q2) { gomitoODiritto(fine, Q1.x < Q2.x, Q1, {Q2.x, Q1.y}, Q2); }
    // The last point slid along the last segment onto the vertical at x; the
    // end anchorage recorded as the lengthening where none was.
    void estremoLiberoA(float x)
    {
        if (p().size() < 2)
            return;
        TFerriOtt prima;
        CopiaFerriOtt(F, prima);
        auto& q = p();
        const std::size_t u = q.size() - 1;
        PortaEstremoSuRetta(q[u - 1].x, q[u - 1].y, q[u].x, x, -100000.0f, x, 100000.0f, q[u].y);
        RegistraAncoraggiAllungamento(1, i, prima, F);
    }
    // The last point moved onto `linea` at the vertical x; the end
    // anchorage recorded where none was.
    void estremoLiberoSuLinea(const TPunti& linea, float x)
    {
        TPuntoFerro n = ultimo();
        if (!Incrocio(linea, Verticale(x), n))
            return;
        const float l = Distanza(ultimo(), n);
        ultimo() = n;
        F.AncoraggioFinale.resize(F.Conta(), 0.0f);
        F.AncoraggioAggiuntoFinale.resize(F.Conta(), 0.0f);
        if (std::fabs(F.AncoraggioFinale[si]) <= 0.1f) {
            F.AncoraggioFinale[si] = l;
            F.AncoraggioAggiuntoFinale[si] = 0;
        }
    }
};

// A phase between a level span and an inclined one (the right one with
// `destra`): whether it applies to the bar (the other span level, the bar
// drawn, the inclined span rising or falling), and which way it goes.
bool apTraLivelloEInclinata(TBarraAppoggio& b, bool destra, bool& sale, bool& scende)
{
    const auto& D = b.d.Dati;
    const double aL = apGradi(Valore(D.InclFinCamp, b.sj - 1)), aR = apGradi(Valore(D.InclInizCamp, b.sj));
    if (!apLivello(destra ? aL : aR) || b.p().size() < 2)
        return false;
    const double a = destra ? aR : aL;
    sale = apSale(a);
    scende = apScende(a);
    return sale || scende;
}

} // namespace

// ---------------------------------------------------------------------------
// Shared routines of the intermediate step.

void AllungaMonconiCampataInclinata(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, const TPunti& Linea,
                                    TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t si = static_cast<std::size_t>(i), sj = static_cast<std::size_t>(j);
    auto& p = Ferri.Coordinate.at(si);
    if (p.size() < 2 || j < 1)
        return;
    const uint8_t t = Ferri.TipoFerro[si];
    float r = 0;
    if (apInclinata(d, sj) && (t == TF_MonconeSupSx || t == TF_MonconeInfSx)) {
        const float x = p.back().x + LunghezzaAncoraggioFerro(d, Ferri, i, j, false, 0.0f, true, r);
        TPuntoFerro q = p.back();
        if (Incrocio(Linea, Verticale(x), q))
            p.back() = q;
    }
    if (apInclinata(d, sj - 1) && (t == TF_MonconeSupDx || t == TF_MonconeInfDx)) {
        const float x = p.back().x - LunghezzaAncoraggioFerro(d, Ferri, i, j - 1, false, 0.0f, true, r);
        TPuntoFerro q = p.back();
        if (Incrocio(Linea, Verticale(x), q))
            p.back() = q;
    }
}

void TagliaFerroFiliPilastriAdiacenti(int32_t i, int32_t j, bool Inizio, uint8_t ModoTaglio, char Lato,
                                      float Copriferro, const TVettS& Larghezze, const TVettS& CoordAssePil,
                                      TFerriOtt& Ferri)
{
    auto& p = Ferri.Coordinate.at(static_cast<std::size_t>(i));
    if (p.size() < 2 || j < 1)
        return;
    const std::size_t sj = static_cast<std::size_t>(j);
    enum { Nulla, InizioSx, InizioDx, FineDx } op = Nulla;
    if (ModoTaglio == 1)
        op = Inizio ? InizioSx : FineDx;
    else if (Lato == 'D')
        op = InizioDx;
    else if (Lato == 'S')
        op = InizioSx;
    if (op == Nulla)
        return;
    const bool sx = op == InizioSx;
    const float X = sx ? CoordAssePil.at(sj - 1) - (0.5f * Valore(Larghezze, sj - 1) - Copriferro)
                       : CoordAssePil.at(sj + 1) + (0.5f * Valore(Larghezze, sj + 1) - Copriferro);
    auto oltre = [&](const TPuntoFerro& q) { return sx ? q.x < X : q.x > X; };
    const auto n = static_cast<std::size_t>(std::count_if(p.begin(), p.end(), oltre));
    // One point beyond the face is kept and pulled back onto it along the
    // bar's own end segment.
    if (op == FineDx) {
        if (n >= 2)
            p.erase(p.end() - static_cast<std::ptrdiff_t>(n - 1), p.end());
        if (p.size() >= 2 && oltre(p.back())) {
            TPuntoFerro q = p.back();
            if (Incrocio(Segmento(p[p.size() - 2].x, p[p.size() - 2].y, p.back().x, p.back().y), Verticale(X), q))
                p.back() = q;
        }
        return;
    }
    if (n >= 2)
        p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n - 1));
    if (p.size() >= 2 && oltre(p.front())) {
        TPuntoFerro q = p.front();
        if (Incrocio(Segmento(p[0].x, p[0].y, p[1].x, p[1].y), Verticale(X), q))
            p.front() = q;
    }
}

// ---------------------------------------------------------------------------
// Level left span, inclined right span.

void AncoraFerriIntermedioDxInclinata(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                      const TLineeAppoggioIntermedio& l, float& Riduzione, TFerriOtt& Ferri)
{
    using namespace checkdata;
    TBarraAppoggio b(i, j, d, Riduzione, Ferri);
    const auto& D = d.Dati;
    bool sale = false, scende = false;
    if (!apTraLivelloEInclinata(b, true, sale, scende))
        return;
    const std::size_t jl = b.sj - 1, jr = b.sj;
    const float Bp = b.B;
    const TPunti &AX = l.Asse, &AL = l.AncSx, &AR = l.AncDx, &FL = l.FacciaSx, &FR = l.FacciaDx;
    const TPunti &TL = l.SupSx, &BL = l.InfSx, &TR = l.SupDx, &BR = l.InfDx;
    const float hTB = b.hL() - 2 * b.c; // between the left span's bar levels
    // Arriving from the left: the bar reaches back to support j - 1, or lies
    // in an inclined left span.
    auto daSinistra = [&]() {
        const auto f = b.primo(), s = b.secondo();
        return f.x < b.Ap() || s.x < b.Ap() || std::fabs(f.x - b.Ap()) <= 1.0f || (f.x < b.A && apInclinata(d, jl));
    };
    auto versoSinistra = [&]() { return b.ultimo().x > b.Ap() || (b.ultimo().x < b.A && apInclinata(d, jl)); };
    const bool larghiR = b.bR() > b.bL(), stretteR = b.bR() < b.bL();
    // A rule of a bar of the left span on P at the support: arriving from the
    // left (`fine`, its last point on P), then drawn from the support to the
    // left (its first); into a narrower right span anchored as at an end.
    auto aiDueCapi = [&](const TPuntoFerro& P, auto&& regola) {
        for (const bool fine : {true, false})
            if (b.p().size() >= 2 && apInP(b.capo(fine), P) && (fine ? daSinistra() : versoSinistra())) {
                if (stretteR)
                    b.estremo();
                else
                    regola(fine);
            }
    };
    const TPuntoFerro P1 = IncrocioOPrimo(AX, TR), P2 = IncrocioOPrimo(AX, BR), P3 = IncrocioOPrimo(AX, TL), P5 = IncrocioOPrimo(AX, BL);
    const bool sel1 = apInP(b.primo(), P1) && b.ultimo().x > b.A;
    if (sale) {
        // 1: top bar of the right span leaving to the right.
        if (sel1) {
            if (larghiR)
                b.estremo();
            else {
                const auto Q1 = IncrocioOPrimo(TR, BL), Q2 = IncrocioOPrimo(TR, AL), Q3 = IncrocioOPrimo(TR, FL);
                if (Q1.x <= Q2.x && Q3.x <= Q2.x)
                    b.anteponi(Q2);
                else if (Q2.x >= Q1.x) {
                    b.anteponi(Q2);
                    b.tagliaInizioPrecedente();
                } else {
                    b.anteponi(Q1);
                    b.anteponi({Q2.x, Q1.y});
                    b.tagliaInizioPrecedente();
                }
                b.registraInizio();
                AllungaMonconiCampataInclinata(i, j, d, TR, Ferri);
            }
        }
        // 2: bottom bar of the right span leaving to the right.
        if (b.p().size() >= 2 && apInP(b.primo(), P2) && b.ultimo().x > b.A) {
            if (larghiR)
                b.estremo();
            else {
                const auto S1 = IncrocioOPrimo(BL, FR), S2 = IncrocioOPrimo(FR, BR);
                if (S1.y < S2.y + 30) {
                    const auto Q1 = IncrocioOPrimo(BR, BL), Q2 = IncrocioOPrimo(AL, BR);
                    b.gomitoDalCapo(false, Q1.x > Q2.x, Q1, IncrocioOPrimo(BL, AL), Q2);
                    b.tagliaInizioPrecedente();
                } else if (!(b.d0 < b.La(jl, true, true, Bp))) {
                    const auto T = IncrocioOPrimo(BL, BR);
                    b.primo() = T;
                    b.anteponi({b.A, T.y});
                    b.anteponi({b.A - b.La(jl, true, true, Bp), T.y});
                } else {
                    const auto U = IncrocioOPrimo(FR, BR);
                    b.primo() = U;
                    b.anteponi({b.A - b.d0, U.y});
                    b.anteponi({b.A - b.d0, U.y + std::min(b.La(jl, true, true, Bp) - b.d0, hTB)});
                }
                b.registraInizio();
                AllungaMonconiCampataInclinata(i, j, d, BR, Ferri);
            }
        }
        // 3 and 4: top bar arriving from the left (`fine`), or drawn from
        // the support to the left.
        auto superioreSinistra = [&](bool fine) {
            const auto Q1 = IncrocioOPrimo(TL, BR), Q2 = IncrocioOPrimo(TL, AR);
            if (Q2.x > Q1.x) {
                b.aggiungi(fine, Q1);
                b.aggiungi(fine, IncrocioOPrimo(BR, AR));
            } else {
                const auto u = b.capo(fine);
                b.aggiungi(fine, {u.x + b.La(jr, true, false, Bp), u.y});
            }
            b.registraTirando(fine, jl, Bp);
        };
        aiDueCapi(P3, superioreSinistra);
        // 5 and 6: bottom bar arriving from the left (`fine`), or drawn from
        // the support to the left.
        auto inferioreSinistra = [&](bool fine) {
            const auto Q1 = IncrocioOPrimo(BR, FR), Q2 = IncrocioOPrimo(BR, BL);
            if (Q1.x <= Q2.x) {
                const auto Q3 = IncrocioOPrimo(BR, BL), Q4 = IncrocioOPrimo(AR, BL);
                b.gomitoODiritto(fine, Q3.x < Q4.x, Q3, IncrocioOPrimo(BR, AR), Q4);
            } else {
                const auto U = IncrocioOPrimo(FR, BL);
                if (!(U.x - b.A < b.La(jr, true, true, Bp))) {
                    const auto u = b.capo(fine);
                    b.aggiungi(fine, {u.x + b.La(jr, fine, false, Bp), u.y});
                } else if (fine) {
                    const float y = b.ultimo().y;
                    b.ultimo() = {U.x, y};
                    b.accoda({U.x, y + std::min(b.La(jr, true, true, Bp) - b.d0, hTB)});
                } else {
                    // Leaving, the bar keeps its own point: a leg up by the
                    // rest, or up to the left top-bar line where the rest
                    // passes the depth between the bar levels.
                    const float r = b.La(jr, true, true, Bp) - b.d0, y = b.primo().y;
                    if (r <= hTB) {
                        b.anteponi({U.x, y});
                        b.anteponi({U.x, y + r});
                    } else {
                        b.primo() = {U.x, y};
                        b.anteponi({U.x, IncrocioOPrimo(FR, TL).y});
                    }
                }
            }
            b.registraTirando(fine, jl, Bp);
        };
        aiDueCapi(P5, inferioreSinistra);
        return;
    }
    // The right span falls from the support.
    if (sel1) {
        if (larghiR)
            b.estremo();
        else {
            const auto Q1 = IncrocioOPrimo(TL, TR);
            b.primo() = Q1;
            b.anteponi({Q1.x - b.La(jl, true, false, Bp), Q1.y});
            b.tagliaInizioPrecedente();
            b.registraInizio();
            if (b.tipo() == TF_MonconeSupSx)
                b.estremoLiberoA(b.ultimo().x + b.La(jr, false, false, 0.0f));
        }
    }
    if (b.p().size() >= 2 && apInP(b.primo(), P2) && b.ultimo().x > b.A) {
        if (larghiR)
            b.estremo();
        else {
            const auto S1 = IncrocioOPrimo(BR, FL), S2 = IncrocioOPrimo(BL, FL);
            if (S2.y <= S1.y) {
                const auto Q1 = IncrocioOPrimo(TL, BR), Q2 = IncrocioOPrimo(AL, BR);
                b.gomitoODiritto(false, Q2.x < Q1.x, Q1, {Q2.x, Q1.y}, Q2);
                b.tagliaInizioPrecedente();
            } else {
                const float Lc = static_cast<float>(std::fabs(std::cos(Valore(D.InclInizCamp, jr)))) *
                                 b.La(jr, true, true, Bp);
                if (!(b.A - S1.x < Lc))
                    b.anteponi(IncrocioOPrimo(BR, AL));
                else {
                    b.primo() = S1;
                    const float r = b.La(jr, true, true, Bp) - Distanza(IncrocioOPrimo(BR, AX), S1);
                    const float h = std::fabs(S1.y - TL[0].y);
                    if (h >= r)
                        b.anteponi({S1.x, S1.y + r});
                    else
                        b.anteponi({S1.x, TL[0].y});
                }
            }
            b.registraInizio();
            if (b.tipo() == TF_MonconeInfSx)
                b.estremoLiberoA(b.ultimo().x + b.La(jr, false, false, 0.0f));
        }
    }
    // A top bar arriving from the left (`fine`), or drawn from the support to
    // the left.
    auto superioreScende = [&](bool fine) {
        b.capo(fine) = IncrocioOPrimo(TR, TL);
        b.aggiungi(fine, IncrocioOPrimo(TR, AR));
        b.registraTirando(fine, jl, Bp);
    };
    aiDueCapi(P3, superioreScende);
    // A bottom bar arriving from the left (`fine`), or drawn from the support
    // to the left.
    auto inferioreScende = [&](bool fine) {
        const auto S1 = IncrocioOPrimo(BR, FR), S2 = IncrocioOPrimo(BL, FR);
        if (S1.y <= S2.y) {
            const auto Q1 = IncrocioOPrimo(BL, TR), Q2 = IncrocioOPrimo(BL, AR);
            b.gomitoODiritto(fine, Q1.x < Q2.x, Q1, IncrocioOPrimo(AR, TR), Q2);
        } else if (!(b.d0 < b.La(jr, true, true, Bp))) {
            const auto u = b.capo(fine);
            b.aggiungi(fine, {u.x + b.La(jr, true, true, Bp), u.y});
        } else if (fine) {
            const auto U = IncrocioOPrimo(BL, FR);
            b.ultimo() = U;
            const float r = b.La(jr, true, true, Bp) - b.d0, h = std::fabs(IncrocioOPrimo(TR, FR).y - U.y);
            b.accoda({U.x, U.y + std::min(r, h)});
        } else {
            // Leaving, the leg up the face turns back along the top-bar
            // level for what the depth leaves of the anchorage.
            const auto U = IncrocioOPrimo(BL, FR);
            b.anteponi(U);
            const float La = b.La(jr, true, true, Bp);
            const float r = La - b.d0, h = std::fabs(IncrocioOPrimo(TR, FR).y - U.y), q = La - h - b.d0;
            if (r < h)
                b.anteponi({U.x, U.y + r});
            else {
                b.anteponi({U.x, U.y + h});
                TPuntoFerro ritorno{U.x - q, U.y + h};
                if (ritorno.x < FL[0].x)
                    ritorno.x = FL[0].x - 10;
                b.anteponi(ritorno);
            }
        }
        b.registraTirando(fine, jl, Bp);
    };
    aiDueCapi(P5, inferioreScende);
}

// ---------------------------------------------------------------------------
// Inclined left span, level right span.

void AncoraFerriIntermedioSxInclinata(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                      const TLineeAppoggioIntermedio& l, float& Riduzione, TFerriOtt& Ferri)
{
    using namespace checkdata;
    TBarraAppoggio b(i, j, d, Riduzione, Ferri);
    const auto& D = d.Dati;
    bool sale = false, scende = false;
    if (!apTraLivelloEInclinata(b, false, sale, scende))
        return;
    const std::size_t jl = b.sj - 1, jr = b.sj;
    const float Bp = b.B;
    const TPunti &AX = l.Asse, &AL = l.AncSx, &AR = l.AncDx, &FL = l.FacciaSx, &FR = l.FacciaDx;
    const TPunti TR = apOriz(b.A, b.E - b.c), BR = apOriz(b.A, b.E - (b.hR() - b.c));
    // The left extrados through the support with the left span's end slope,
    // higher on the left where the span falls towards the support.
    const double t = std::fabs(std::tan(Valore(D.InclFinCamp, jl)));
    const TPuntoFerro e0{b.A - 100.0f, static_cast<float>(scende ? b.E + 100 * t : b.E - 100 * t)};
    TPunti est = {e0, TPuntoFerro{b.A, b.E}};
    est[0] = IncrocioOPrimo(est, Verticale(b.A - 10000.0f));
    est[1] = IncrocioOPrimo(est, Verticale(b.A + 10000.0f));
    const TPunti TL = Parallela(est, -b.c), BL = Parallela(est, -(b.hL() - b.c));
    const float yTR = TR[0].y, yBR = BR[0].y;
    const bool stretteR = b.bR() < b.bL(), larghiR = b.bR() > b.bL();
    auto tipoIn = [&](std::initializer_list<int> tipi) {
        if (sale)
            return true; // the rising half looks at the position alone
        for (int k : tipi)
            if (b.tipo() == k)
                return true;
        return false;
    };
    const TPuntoFerro PT = IncrocioOPrimo(AX, TL), PB = IncrocioOPrimo(AX, BL), PTR = IncrocioOPrimo(AX, TR), PBR = IncrocioOPrimo(AX, BR);
    auto ok = [&]() { return b.p().size() >= 2; };
    // A rule of a bar of the left span on P at the support: arriving from the
    // left (`fine`, its last point on P, of the types `arrivo`), then drawn
    // from the support to the left (its first, of the types `moncone`); into
    // a narrower right span anchored as at an end.
    auto aiDueCapi = [&](const TPuntoFerro& P, std::initializer_list<int> arrivo, std::initializer_list<int> moncone,
                         auto&& regola) {
        for (const bool fine : {true, false})
            if (ok() && apInP(b.capo(fine), P) && b.capo(!fine).x < b.A && tipoIn(fine ? arrivo : moncone)) {
                if (stretteR)
                    b.estremo();
                else
                    regola(fine);
            }
    };
    auto corto = [&](float yLinea) {
        const auto u = b.ultimo();
        return (u.x < b.As() && std::fabs(u.y - yLinea) <= 1.0f) || (u.x > b.A && apInclinata(d, jr));
    };
    auto finoAlSeguente = [&]() {
        const auto u = b.ultimo(), v = b.penultimo();
        return u.x > b.As() || v.x > b.As() || std::fabs(u.x - b.As()) <= 1.0f || (u.x > b.A && apInclinata(d, jr));
    };
    if (scende) {
        // F1 and F2: a top bar arriving from the left (`fine`), or the top
        // stub drawn from the support to the left.
        auto superiore = [&](bool fine) {
            b.capo(fine) = PT;
            const auto Q1 = IncrocioOPrimo(BR, TL), Q2 = IncrocioOPrimo(AR, TL);
            b.aLivello(fine, Q1, Q2);
            b.taglia(fine);
            b.registra(fine);
            if (!fine)
                AllungaMonconiCampataInclinata(i, j, d, TL, Ferri);
        };
        aiDueCapi(PT, {TF_DirittoSup, TF_DirittoAlaInf}, {TF_MonconeSupDx}, superiore);
        // F3 and F4: a bottom bar arriving from the left (`fine`), or the
        // bottom stub drawn from the support to the left.
        auto inferiore = [&](bool fine) {
            const auto R1 = IncrocioOPrimo(BR, FL), R2 = IncrocioOPrimo(FL, BL);
            // At the left face: the bar arriving unless the left bottom-bar
            // line lies 30 or more below the right one, the stub only where
            // it lies more than 30 above it.
            if (fine ? R1.y < R2.y + 30 : R2.y > R1.y + 30) {
                const auto Q1 = IncrocioOPrimo(BR, BL), Q2 = IncrocioOPrimo(AR, BL);
                b.gomitoDalCapo(fine, Q1.x < Q2.x, Q1, {Q2.x, Q1.y}, Q2);
                b.taglia(fine);
            } else if (!(b.d0 < b.La(jr, true, false, Bp))) {
                const auto T = IncrocioOPrimo(BR, BL);
                b.capo(fine) = T;
                b.aggiungi(fine, {T.x + b.d0 + b.La(jr, true, false, Bp), T.y});
            } else {
                b.capo(fine) = R2;
                const TPuntoFerro G{R2.x + 2 * b.d0, R2.y};
                b.aggiungi(fine, G);
                b.aggiungi(fine, {G.x, R2.y + std::min(std::fabs(R2.y - yTR), b.La(jr, true, fine, Bp) - b.d0)});
            }
            b.registra(fine);
            if (!fine)
                AllungaMonconiCampataInclinata(i, j, d, BL, Ferri);
        };
        aiDueCapi(PB, {TF_DirittoInf, TF_DirittoAlaSup}, {TF_MonconeInfDx}, inferiore);
    }
    // F5 and F6 (R5 and R6): top bars of the right span.
    auto superioreDestra = [&](bool moncone) {
        b.primo() = PTR;
        const auto Q1 = IncrocioOPrimo(AL, TR), Q2 = IncrocioOPrimo(BL, TR);
        b.gomitoODiritto(false, Q1.x < Q2.x, Q2, IncrocioOPrimo(AL, BL), Q1);
        b.registraMoncone(moncone, jr, Bp);
    };
    // F7 and F8: bottom bars of the right span; `sl` the span of the
    // comparison and the leg.
    auto inferioreDestra = [&](std::size_t sl, bool moncone) {
        const auto R1 = IncrocioOPrimo(FL, BR), R2 = IncrocioOPrimo(FL, BL);
        if (!(R2.y > R1.y)) {
            const auto Q1 = IncrocioOPrimo(BL, BR), Q2 = IncrocioOPrimo(AL, BR);
            b.gomitoODiritto(false, Q2.x < Q1.x, Q1, IncrocioOPrimo(AL, BL), Q2);
        } else if (!(b.d0 < b.La(sl, true, true, Bp))) {
            const auto f = b.primo();
            b.anteponi({f.x - b.La(jl, true, true, Bp), f.y});
        } else {
            b.primo().x -= b.d0;
            const auto f = b.primo();
            b.anteponi({f.x, f.y + std::min(std::fabs(yTR - yBR), b.La(sl, true, true, Bp) - b.d0)});
        }
        b.registraMoncone(moncone, jr, Bp);
    };
    if (scende) {
        if (ok() && apInP(b.primo(), PTR) && b.ultimo().x > b.A && tipoIn({TF_DirittoSup, TF_DirittoAlaInf})) {
            if (larghiR)
                b.estremo();
            else
                superioreDestra(false);
        }
        if (ok() && apInP(b.primo(), PTR) && corto(yTR) && tipoIn({TF_MonconeSupSx})) {
            if (larghiR)
                b.estremo();
            else
                superioreDestra(true);
        }
        if (ok() && apInP(b.primo(), PBR) && b.ultimo().x > b.A && tipoIn({TF_DirittoInf, TF_DirittoAlaSup})) {
            if (larghiR)
                b.estremo();
            else
                inferioreDestra(jr, false);
        }
        if (ok() && apInP(b.primo(), PBR) && corto(yBR)) {
            if (larghiR)
                b.estremo();
            else
                inferioreDestra(jl, true);
        }
        return;
    }
    // The left span rises to the support: its bar lines, beyond the axis,
    // rise through the right span; every type of bar looks at the position
    // alone.
    // R1 and R2: a top bar arriving from the left (`fine`), or drawn from the
    // support to the left with its free end carried one anchorage further
    // along the left top-bar line.
    auto superioreSinistra = [&](bool fine) {
        b.aggiungi(fine, IncrocioOPrimo(TR, TL));
        b.aggiungi(fine, IncrocioOPrimo(TR, AR));
        if (!fine) {
            const float L = b.La(jl, false, false, Bp);
            b.ultimo() = IncrocioOPrimo(TL, Verticale(b.ultimo().x - L));
        }
        b.registraFine();
        b.taglia(fine);
    };
    aiDueCapi(PT, {}, {}, superioreSinistra);
    // R3 and R4: a bottom bar arriving from the left (`fine`), or drawn from
    // the support to the left.
    auto inferioreSinistra = [&](bool fine) {
        const auto R1 = IncrocioOPrimo(BL, FR), R2 = IncrocioOPrimo(BR, FR);
        if (!(R2.y > R1.y)) {
            const auto Q1 = IncrocioOPrimo(BL, TR), Q2 = IncrocioOPrimo(BL, AR);
            b.aLivello(fine, Q1, Q2);
            b.taglia(fine);
        } else {
            const float s = Distanza(IncrocioOPrimo(BL, AX), R1);
            const std::size_t js = fine ? jr : jl;
            if (!(s < b.La(js, true, true, Bp)))
                b.aggiungi(fine, IncrocioOPrimo(BL, AR));
            else if (fine) {
                b.ultimo() = R1;
                b.accoda({R1.x, R1.y + std::min(std::fabs(R1.y - yTR), b.La(jr, true, true, Bp) - s)});
            } else {
                // Leaving, the leg up the face turns back along the top-bar
                // level for what it leaves of the anchorage.
                b.anteponi(R1);
                const float Dv = std::fabs(R1.y - yTR), L = b.La(jl, true, true, Bp) - s;
                if (Dv < L) {
                    b.anteponi({R1.x, R1.y + Dv});
                    TPuntoFerro ritorno{R1.x - (b.La(jl, true, true, Bp) - Dv - s), R1.y + Dv};
                    if (ritorno.x < b.A - b.d0)
                        ritorno.x = b.A - b.d0 - 10;
                    b.anteponi(ritorno);
                } else
                    b.anteponi({R1.x, R1.y + L});
            }
        }
        b.registra(fine);
        if (!fine) {
            const float L = b.La(jl, false, false, Bp);
            b.ultimo() = IncrocioOPrimo(BL, Verticale(b.ultimo().x - L));
        }
    };
    aiDueCapi(PB, {}, {}, inferioreSinistra);
    // R5 and R6: top bars of the right span bent down along the left top-bar
    // line, the stub (`moncone`) with its free end one anchorage further.
    auto superioreSale = [&](bool moncone) {
        if (larghiR) {
            b.estremo();
            return;
        }
        b.primo() = IncrocioOPrimo(TR, TL);
        b.anteponi(IncrocioOPrimo(AL, TL));
        if (moncone)
            b.ultimo().x += b.La(jr, false, false, Bp);
        b.registraInizio();
    };
    if (ok() && apInP(b.primo(), PTR) && finoAlSeguente())
        superioreSale(false);
    if (ok() && apInP(b.primo(), PTR) && corto(yTR))
        superioreSale(true);
    // R7 and R8: bottom bars of the right span.
    auto inferioreSale = [&](bool moncone) {
        const auto R1 = IncrocioOPrimo(BL, FL), R2 = IncrocioOPrimo(BR, FL);
        if (!(R1.y > R2.y)) {
            const auto Q1 = IncrocioOPrimo(BR, TL), Q2 = IncrocioOPrimo(BR, AL);
            b.gomitoODiritto(false, Q1.x > Q2.x, Q1, IncrocioOPrimo(AL, TL), Q2);
        } else if (!(b.d0 < b.La(jl, true, true, Bp))) {
            const auto f = b.primo();
            b.anteponi({f.x - b.La(jl, true, !moncone ? false : true, Bp), f.y});
        } else {
            b.primo().x -= b.d0;
            const auto f = b.primo();
            const auto T = IncrocioOPrimo(TL, FL);
            const float Dv = std::fabs(T.y - yBR), L = b.La(jl, true, true, Bp) - b.d0;
            if (!moncone)
                b.anteponi({f.x, f.y + std::min(Dv, L)});
            else if (Dv < L) {
                b.anteponi({f.x, f.y + Dv});
                TPuntoFerro ritorno{f.x + (b.La(jl, true, true, Bp) - Dv - b.d0), f.y + Dv};
                if (ritorno.x > b.A + b.d0)
                    ritorno.x = b.A + b.d0 + 10;
                b.anteponi(ritorno);
            } else
                b.anteponi({f.x, f.y + L});
        }
        b.registraInizio();
        if (moncone)
            b.ultimo().x += b.La(jr, false, false, 0.0f);
    };
    if (ok() && apInP(b.primo(), PBR) && finoAlSeguente()) {
        if (larghiR)
            b.estremo();
        else
            inferioreSale(false);
    }
    if (ok() && apInP(b.primo(), PBR) && corto(yBR)) {
        if (larghiR)
            b.estremo();
        else
            inferioreSale(true);
    }
}

// ---------------------------------------------------------------------------
// Both spans inclined (and the stub far ends at every support).

void AncoraFerriIntermedioInclinate(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                    const TLineeAppoggioIntermedio& l, float& Riduzione, TFerriOtt& Ferri)
{
    using namespace checkdata;
    TBarraAppoggio b(i, j, d, Riduzione, Ferri);
    if (b.p().size() < 2)
        return;
    const auto& D = d.Dati;
    const std::size_t jl = b.sj - 1, jr = b.sj;
    const float Bp = b.B;
    const TPunti &AX = l.Asse, &AL = l.AncSx, &AR = l.AncDx, &FL = l.FacciaSx, &FR = l.FacciaDx;
    auto estradosso = [&](double a) {
        TPunti e = Segmento(b.A, b.E, b.A + 100.0f, static_cast<float>(b.E + 100.0 * std::tan(a)));
        const TPuntoFerro p0 = IncrocioOPrimo(e, Verticale(b.A - 10000.0f)), p1 = IncrocioOPrimo(e, Verticale(b.A + 10000.0f));
        return TPunti{p0, p1};
    };
    const TPunti eL = estradosso(Valore(D.InclFinCamp, jl)), eR = estradosso(Valore(D.InclInizCamp, jr));
    const TPunti TL = Parallela(eL, -b.c), BL = Parallela(eL, -(b.hL() - b.c));
    const TPunti TR = Parallela(eR, -b.c), BR = Parallela(eR, -(b.hR() - b.c));
    auto pendenza = [](const TPunti& r) { return std::atan((double(r[1].y) - r[0].y) / (double(r[1].x) - r[0].x)); };
    const double angTL = pendenza(TL), angBR = pendenza(BR);
    const double aL = apGradi(Valore(D.InclFinCamp, jl)), aR = apGradi(Valore(D.InclInizCamp, jr));
    const bool stessa = std::fabs(aL - aR) <= apTolAng;
    const bool gateA = stessa && !apLivello(aR);
    const bool gateB = !apLivello(aR) && !apLivello(aL) && !stessa;
    const float bL = b.bL(), bR = b.bR(), hL = b.hL(), hR = b.hR();
    const bool stesseAltezze = std::fabs(hL - hR) <= 1.0f;
    auto ok = [&]() { return b.p().size() >= 2; };
    auto estremoLiberoSinistra = [&]() {
        b.estremoLiberoA(b.ultimo().x - b.La(jl, false, false, 0.0f));
    };
    // A bottom bar of the left span at the support carried into the right
    // span: up the right face from Q1 for what its distance from P leaves of
    // L, at most to the right top-bar line; straight on to the anchorage line
    // where that distance covers L.
    auto gambaFacciaDestra = [&](bool fine, const TPuntoFerro& P, const TPuntoFerro& Q1, float L) {
        const float dd = Distanza(P, Q1);
        if (dd >= L)
            b.aggiungi(fine, IncrocioOPrimo(BL, AR));
        else {
            b.aggiungi(fine, Q1);
            const auto T = IncrocioOPrimo(TR, FR);
            const float r = L - dd, h = std::fabs(T.y - Q1.y);
            b.aggiungi(fine, r > h ? T : TPuntoFerro{Q1.x, Q1.y + r});
        }
    };
    // The left bottom-bar line bent onto `linea` where they cross short of
    // the anchorage line, else run straight to it.
    auto piegaSu = [&](bool fine, const TPunti& linea) {
        const auto K = IncrocioOPrimo(BL, linea), M = IncrocioOPrimo(BL, AR);
        b.gomitoODiritto(fine, K.x < M.x, K, IncrocioOPrimo(linea, AR), M);
    };

    // 1 and 5: top bar of the left span ending at the support (`fine`), or
    // drawn from the support towards the left, its free end then lengthened.
    auto superioreSinistra = [&](bool fine) {
        if (gateA) {
            if (bR >= bL) {
                b.aggiungi(fine, IncrocioOPrimo(TL, AR));
                b.taglia(fine);
                b.registra(fine);
                if (!fine)
                    estremoLiberoSinistra();
            } else
                b.estremo();
        } else if (gateB) {
            if (bR < bL)
                b.estremo();
            else {
                if (angTL > angBR) {
                    b.capo(fine) = IncrocioOPrimo(TL, TR);
                    b.aggiungi(fine, fine ? IncrocioOPrimo(TR, AR) : IncrocioOPrimo(AR, TR));
                } else {
                    const auto K = IncrocioOPrimo(TL, BR), M = fine ? IncrocioOPrimo(TL, AR) : IncrocioOPrimo(AR, TL);
                    if (K.x >= M.x)
                        b.aggiungi(fine, M);
                    else {
                        b.aggiungi(fine, K);
                        b.aggiungi(fine, IncrocioOPrimo(BR, AR));
                    }
                }
                b.registra(fine);
                if (!fine)
                    estremoLiberoSinistra();
            }
        }
    };
    if (ok() && apInP(b.ultimo(), IncrocioOPrimo(TL, AX)) && b.primo().x < b.A)
        superioreSinistra(true);
    // 2: top bar of the right span starting at the support.
    {
        const auto P = IncrocioOPrimo(TR, AX);
        if (ok() && apInP(b.primo(), P) && b.ultimo().x > b.A) {
            if (gateA) {
                if (bR <= bL) {
                    b.anteponi(IncrocioOPrimo(TL, AL));
                    b.tagliaInizioPrecedente();
                    b.registraInizio();
                } else
                    b.estremo();
            } else if (gateB) {
                if (bR > bL)
                    b.estremo();
                else {
                    if (angTL > angBR) {
                        b.primo() = IncrocioOPrimo(TL, TR);
                        b.anteponi(IncrocioOPrimo(TL, AL));
                    } else {
                        const auto K = IncrocioOPrimo(BL, TR), M = IncrocioOPrimo(AL, TR);
                        b.gomitoODiritto(false, K.x > M.x, K, IncrocioOPrimo(BL, AL), M);
                    }
                    b.registraInizio();
                }
            }
            if (ok() && b.tipo() == TF_MonconeSupSx)
                b.ultimo() = IncrocioOPrimo(TR, Verticale(b.ultimo().x + b.La(jr, false, false, 0.0f)));
        }
    }
    // 3: bottom bar of the left span ending at the support.
    {
        const auto P = IncrocioOPrimo(BL, AX);
        if (ok() && apInP(b.ultimo(), P) && b.primo().x < b.A) {
            if (gateA) {
                if (stesseAltezze) {
                    if (bR >= bL) {
                        b.accoda(IncrocioOPrimo(BL, AR));
                        b.registraFine();
                    } else
                        b.estremo();
                } else if (bR < bL)
                    b.estremo();
                else if (hR > hL) {
                    b.accoda(IncrocioOPrimo(BL, AR));
                    b.registraFine();
                } else {
                    const auto Q = IncrocioOPrimo(BL, FR);
                    const float dd = Distanza(P, Q);
                    if (b.La(jr, true, false, Bp) <= dd)
                        b.ultimo() = IncrocioOPrimo(BL, AR);
                    else {
                        b.ultimo() = Q;
                        const auto T = IncrocioOPrimo(TR, FR);
                        const float r = b.La(jr, true, true, Bp) - dd, h = std::fabs(T.y - Q.y);
                        b.accoda({Q.x, Q.y + std::min(h, r)});
                    }
                    b.registraFine();
                }
                b.tagliaFine();
            } else if (gateB) {
                if (bR < bL)
                    b.estremo();
                else {
                    if (angTL >= angBR) {
                        const auto Q1 = IncrocioOPrimo(BL, FR), Q2 = IncrocioOPrimo(BR, FR);
                        if (Q2.y > Q1.y)
                            gambaFacciaDestra(true, P, Q1, b.La(jr, true, true, Bp));
                        else
                            piegaSu(true, TR);
                    } else {
                        const auto Q1 = IncrocioOPrimo(BL, FL), Q2 = IncrocioOPrimo(BR, FL);
                        if (Q2.y <= Q1.y)
                            piegaSu(true, BR);
                        else {
                            const auto Q3 = IncrocioOPrimo(BR, FR);
                            const TPunti G = Segmento(Q1.x, Q1.y, Q3.x, Q1.y);
                            if (Q3.y <= Q1.y) {
                                b.ultimo() = Q1;
                                b.accoda(IncrocioOPrimo(G, AR));
                            } else if (angTL >= 0) {
                                const auto Q4 = IncrocioOPrimo(BL, FR);
                                b.ultimo() = Q4;
                                const auto T = IncrocioOPrimo(TR, FR);
                                const float dd = Distanza(P, Q4), h = std::fabs(Q4.y - T.y);
                                const float r = std::max(0.0f, b.La(jr, true, true, Bp) - dd);
                                b.accoda(h <= r ? T : TPuntoFerro{Q4.x, Q4.y + r});
                            } else {
                                b.ultimo() = Q1;
                                const auto H = IncrocioOPrimo(G, FR);
                                b.accoda(H);
                                const auto T = IncrocioOPrimo(TR, FR);
                                const float dd = std::fabs(P.x - Q3.x), h = std::fabs(Q1.y - T.y);
                                const float r = std::max(0.0f, b.La(jr, true, true, Bp) - dd);
                                b.accoda(h <= r ? T : TPuntoFerro{H.x, Q1.y + r});
                            }
                        }
                    }
                    b.registraFine();
                }
            }
        }
    }
    // 4: bottom bar of the right span starting at the support.
    {
        const auto P = IncrocioOPrimo(BR, AX);
        if (ok() && apInP(b.primo(), P) && b.ultimo().x > b.A) {
            if (gateA) {
                if (stesseAltezze) {
                    if (bR <= bL) {
                        b.anteponi(IncrocioOPrimo(BL, AL));
                        b.tagliaInizioPrecedente();
                        b.registraInizio();
                    } else
                        b.estremo();
                } else if (bR > bL)
                    b.estremo();
                else if (hR <= hL) {
                    b.anteponi(IncrocioOPrimo(AL, BR));
                    b.tagliaInizioPrecedente();
                    b.registraInizio();
                } else {
                    const auto Q = IncrocioOPrimo(FL, BR);
                    const float dd = Distanza(P, Q);
                    if (dd >= b.La(jl, true, false, Bp))
                        b.anteponi(IncrocioOPrimo(AL, BR));
                    else {
                        b.primo() = Q;
                        const auto T = IncrocioOPrimo(FL, TL);
                        const float L = b.La(jl, true, true, Bp), r = L - dd, h = std::fabs(T.y - Q.y);
                        if (h >= r)
                            b.anteponi({Q.x, Q.y + r});
                        else {
                            b.anteponi(T);
                            const auto Bk = IncrocioOPrimo(TL, Verticale(FL[0].x + (L - dd - h)));
                            b.anteponi(Bk);
                            if (Bk.x >= b.A)
                                b.primo() = IncrocioOPrimo(TL, Verticale(b.A + 10));
                        }
                    }
                    b.registraInizio();
                }
            } else if (gateB) {
                if (bR > bL)
                    b.estremo();
                else {
                    const long long sx = std::llrint(angTL * 180.0 / apPi), dx = std::llrint(angBR * 180.0 / apPi);
                    if (sx >= dx) {
                        const auto Q1 = IncrocioOPrimo(BL, FL), Q2 = IncrocioOPrimo(BR, FL);
                        if (Q1.y > Q2.y) {
                            const float dd = Distanza(P, Q2), L = b.La(jl, true, true, Bp);
                            if (dd >= L)
                                b.anteponi(IncrocioOPrimo(BR, AL));
                            else {
                                b.anteponi(Q2);
                                const auto T = IncrocioOPrimo(FL, TL);
                                const float r = L - dd, h = std::fabs(T.y - Q2.y);
                                b.anteponi(r > h ? T : TPuntoFerro{Q2.x, Q2.y + r});
                            }
                        } else {
                            const auto K = IncrocioOPrimo(BR, TL), M = IncrocioOPrimo(BR, AL);
                            b.gomitoODiritto(false, K.x > M.x, K, IncrocioOPrimo(TL, AL), M);
                        }
                    } else {
                        const auto Q1 = IncrocioOPrimo(BL, FR), Q2 = IncrocioOPrimo(BR, FR);
                        if (Q1.y <= Q2.y) {
                            const auto K = IncrocioOPrimo(BL, BR), M = IncrocioOPrimo(AL, BR);
                            b.gomitoDalCapo(false, K.x > M.x, K, IncrocioOPrimo(BL, AL), M);
                        } else if (angBR > 0) {
                            b.primo() = Q2;
                            b.anteponi({b.A, Q2.y});
                            const auto Q3 = IncrocioOPrimo(BL, FL);
                            const float dd = std::fabs(b.A - Q3.x), L = b.La(jl, true, true, Bp);
                            if (dd >= L)
                                b.primo().x = b.A - L;
                            else {
                                b.primo() = {Q3.x, Q2.y};
                                if (Q3.y > Q2.y) {
                                    const auto T = IncrocioOPrimo(TL, FL);
                                    const float r = L - dd, h = std::fabs(T.y - Q2.y);
                                    b.anteponi(r > h ? T : TPuntoFerro{Q3.x, Q2.y + r});
                                } else {
                                    const TPunti G = Segmento(Q2.x, Q2.y, Q3.x, Q2.y);
                                    const auto M = IncrocioOPrimo(TL, AL), N = IncrocioOPrimo(G, TL);
                                    b.gomitoODiritto(false, M.x < N.x, N, M, IncrocioOPrimo(G, AL));
                                }
                            }
                        } else {
                            b.primo() = IncrocioOPrimo(BR, FR);
                            const auto Q4 = IncrocioOPrimo(BR, FL), T = IncrocioOPrimo(TL, FL);
                            const float dd = Distanza(P, Q4), r = std::fabs(b.La(jl, true, true, Bp) - dd);
                            const float h = std::fabs(T.y - Q4.y);
                            b.anteponi(Q4);
                            b.anteponi(h < r ? T : TPuntoFerro{Q4.x, Q4.y + r});
                        }
                    }
                    b.registraInizio();
                }
            }
            if (ok() && b.tipo() == TF_MonconeInfSx)
                b.ultimo() = IncrocioOPrimo(BR, Verticale(b.ultimo().x + b.La(jr, false, false, Bp)));
        }
    }
    // 5: the top bar of the left span drawn from the support.
    if (ok() && apInP(b.primo(), IncrocioOPrimo(TL, AX)) && b.ultimo().x < b.A)
        superioreSinistra(false);
    // 6: bottom bar of the left span drawn from the support towards the left.
    {
        const auto P = IncrocioOPrimo(BL, AX);
        if (ok() && apInP(b.primo(), P) && b.ultimo().x < b.A) {
            if (gateA) {
                if (stesseAltezze) {
                    if (bR >= bL) {
                        b.anteponi(IncrocioOPrimo(BL, AR));
                        b.tagliaInizioSeguente();
                    } else
                        b.estremo();
                } else if (bR < bL)
                    b.estremo();
                else if (hR > hL) {
                    b.anteponi(IncrocioOPrimo(BL, AR));
                    b.tagliaInizioSeguente();
                    b.registraInizio();
                } else {
                    const auto Q = IncrocioOPrimo(BL, FR);
                    const float dd = Distanza(P, Q);
                    if (dd >= b.La(jr, true, false, Bp))
                        b.anteponi(IncrocioOPrimo(BL, AR));
                    else {
                        b.primo() = Q;
                        const auto T = IncrocioOPrimo(TR, FR);
                        const float L = b.La(jr, true, true, Bp), r = L - dd, h = std::fabs(T.y - Q.y);
                        if (h >= r)
                            b.anteponi({Q.x, Q.y + r});
                        else {
                            b.anteponi(T);
                            b.anteponi(IncrocioOPrimo(TR, Verticale(FR[0].x - (L - h - dd))));
                        }
                    }
                    b.registraInizio();
                }
            } else if (gateB) {
                if (bR < bL)
                    b.estremo();
                else {
                    const auto Q1 = IncrocioOPrimo(BL, FR), Q2 = IncrocioOPrimo(BR, FR);
                    if (angTL >= angBR) {
                        if (Q2.y > Q1.y) {
                            const float dd = Distanza(P, Q1), L = b.La(jr, true, false, Bp);
                            if (dd >= L)
                                b.anteponi(IncrocioOPrimo(BL, AR));
                            else {
                                b.anteponi(Q1);
                                const auto T = IncrocioOPrimo(TR, FR);
                                const float r = L - dd, h = std::fabs(T.y - Q1.y);
                                if (r <= h)
                                    b.anteponi({Q1.x, Q1.y + r});
                                else {
                                    b.anteponi(T);
                                    TPuntoFerro ritorno{T.x - (L - dd - h), T.y};
                                    if (!(ritorno.x > b.A - b.d0))
                                        ritorno.x = b.A - b.d0 - 10;
                                    b.anteponi(ritorno);
                                }
                            }
                        } else
                            piegaSu(false, TR);
                    } else {
                        const float dd = Distanza(P, Q1);
                        if (Q1.y < Q2.y)
                            gambaFacciaDestra(false, P, Q1, b.La(jr, true, true, Bp));
                        else if (dd >= b.La(jr, true, false, Bp))
                            b.anteponi(IncrocioOPrimo(BL, AR));
                        else {
                            const auto K = IncrocioOPrimo(BL, BR), M = IncrocioOPrimo(BL, AR);
                            b.gomitoODiritto(false, K.x < M.x, K, IncrocioOPrimo(AR, BR), M);
                        }
                    }
                    b.registraInizio();
                }
            }
            if (ok())
                estremoLiberoSinistra();
        }
    }
}

// ---------------------------------------------------------------------------
// The intermediate step.

TLineeAppoggioIntermedio LineeAppoggioIntermedio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                                 float& Riduzione, TFerriOtt& Ferri)
{
    TBarraAppoggio b(i, j, d, Riduzione, Ferri);
    const auto& D = d.Dati;
    TLineeAppoggioIntermedio l;
    l.Asse = Verticale(b.A);
    l.AncSx = Verticale(b.A - b.La(b.sj - 1, true, false, b.B));
    l.FacciaSx = Verticale(b.A - b.d0);
    l.InfSx = apOriz(b.A, b.E - (b.hL() - b.c));
    l.FacciaDx = Verticale(b.A + b.d0);
    l.AncDx = Verticale(b.A + b.La(b.sj, true, false, b.B));
    l.SupSx = apOriz(b.A, b.E - b.c);
    TPunti est = Segmento(b.A, b.E, b.A + 100.0f, static_cast<float>(b.E + 100.0 * std::tan(Valore(D.InclInizCamp, b.sj))));
    est[0] = IncrocioOPrimo(est, Verticale(b.A - 10000.0f));
    est[1] = IncrocioOPrimo(est, Verticale(b.A + 10000.0f));
    l.SupDx = Parallela(est, -b.c);
    l.InfDx = Parallela(l.SupDx, -(b.hR() - 2 * b.c));
    return l;
}

void AncoraFerriAppoggioIntermedio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    const std::size_t sj = static_cast<std::size_t>(j);
    if (j < 1 || j >= d.nCampate || static_cast<std::size_t>(i) >= Ferri.Conta())
        return;
    const bool parete = (sj - 1 < d.Pareti.size() && d.Pareti[sj - 1] != 0) || (sj < d.Pareti.size() && d.Pareti[sj] != 0);
    if (parete && Valore(d.Larghezze, sj) == 0.0f)
        return;
    if (Ferri.Coordinate[static_cast<std::size_t>(i)].size() < 2)
        return;
    float cella = 0;
    const auto l = LineeAppoggioIntermedio(i, j, d, cella, Ferri);
    AncoraFerriIntermedioDxInclinata(i, j, d, l, cella, Ferri);
    AncoraFerriIntermedioSxInclinata(i, j, d, l, cella, Ferri);
    AncoraFerriIntermedioInclinate(i, j, d, l, cella, Ferri);
}

// ---------------------------------------------------------------------------
// Slope change: ridge or valley at an intermediate support.

void AncoraFerriCambioPendenza(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri)
{
    using namespace checkdata;
    const std::size_t sj = static_cast<std::size_t>(j);
    if (j < 1 || j >= d.nCampate)
        return;
    const auto& D = d.Dati;
    const double a0 = Valore(D.InclInizCamp, sj - 1), a1 = Valore(D.InclInizCamp, sj);
    if (std::fabs(apGradi(a0) - apGradi(a1)) <= apTolAng)
        return;
    float cella = 0;
    TBarraAppoggio b(i, j, d, cella, Ferri);
    if (b.p().size() < 2)
        return;
    const float xp = D.CoordAssePil.at(sj - 1), ep = D.EstradossoTrave.at(sj - 1);
    const float xs = D.CoordAssePil.at(sj + 1), es = D.EstradossoTrave.at(sj + 1);
    const TPunti eL = Segmento(xp, ep, b.A, b.E), eR = Segmento(b.A, b.E, xs, es);
    const TPunti TL = Parallela(eL, -b.c), TR = Parallela(eR, -b.c);
    const TPunti BL = Parallela(eL, -(b.hL() - b.c)), BR = Parallela(eR, -(b.hR() - b.c));
    const TPunti AX = Verticale(b.A), FL = Verticale(b.A - b.d0), FR = Verticale(b.A + b.d0);
    const TPuntoFerro Q1 = IncrocioOPrimo(TR, AX), Q2 = IncrocioOPrimo(TL, AX);
    TPuntoFerro K = Q2;
    const bool conK = Incrocio(TR, TL, K);
    // The top turns down (a ridge) where the direction of span j turns
    // clockwise from that of span j - 1.
    const bool colmo = apM::VersoRotazioneDirezioni(a0, a1) == 0;
    auto La = [&](std::size_t s) { return b.La(s, true, true, b.B); };
    const std::size_t jl = sj - 1, jr = sj;
    // 1: a bar of span j starting at the support.
    if (std::fabs(b.primo().x - Q1.x) <= 0.1f && std::fabs(b.primo().y - Q1.y) <= 1.0f && b.ultimo().x > b.A) {
        if (conK)
            b.primo() = K;
        if (!colmo) {
            const auto P = IncrocioOPrimo(TR, Verticale(b.A - La(jl)));
            if (P.x > FL[0].x) {
                b.anteponi(P);
                b.registraInizio();
            } else {
                const auto Fp = IncrocioOPrimo(FL, TR);
                b.primo() = Fp;
                const float Dk = Distanza(K, Fp), L = La(jr);
                if (Dk < L) {
                    b.anteponi({Fp.x, K.y - (L - Dk)});
                    b.registraInizio();
                }
            }
        } else {
            const auto P = IncrocioOPrimo(TL, Verticale(b.A - La(jl)));
            if (P.x > FL[0].x) {
                b.anteponi(P);
                b.registraInizio();
            } else {
                const auto Fp = IncrocioOPrimo(FL, TL);
                b.anteponi(Fp);
                const float Dq = Distanza(Q1, Fp), Lj = La(jl);
                if (Dq < Lj) {
                    const float L = Lj - Dq;
                    const auto G = IncrocioOPrimo(BL, FL);
                    b.anteponi(Distanza(Fp, G) < L ? G : TPuntoFerro{Fp.x, Fp.y - L});
                    b.registraInizio();
                }
            }
        }
        if (b.tipo() == TF_MonconeSupSx)
            b.estremoLiberoSuLinea(TR, b.ultimo().x + La(jr));
    }
    // 2 and 3: a bar of span j - 1 ending at the support, or drawn from it
    // towards the left; `fine`: its last point is the end at the support.
    auto versoDestra = [&](bool fine) {
        auto aggiungi = [&](const TPuntoFerro& q) { b.aggiungi(fine, q); };
        b.capo(fine) = K;
        const float L = La(jr);
        if (!colmo) {
            const auto P = IncrocioOPrimo(TL, Verticale(b.A + L));
            if (P.x < FR[0].x) {
                if (fine)
                    b.ultimo() = P;
                else
                    b.anteponi(P);
            } else {
                const auto Fp = IncrocioOPrimo(FR, TL);
                if (fine)
                    b.ultimo() = Fp;
                else
                    b.anteponi(Fp);
                const float Dk = Distanza(K, Fp);
                if (Dk < L)
                    aggiungi({Fp.x, K.y - (L - Dk)});
            }
        } else {
            const auto P = IncrocioOPrimo(TR, Verticale(b.A + L));
            if (P.x < FR[0].x)
                aggiungi(P);
            else {
                const auto Fp = IncrocioOPrimo(TR, FR);
                aggiungi(Fp);
                const float Dq = Distanza(Q2, Fp);
                if (Dq < L) {
                    const float r = L - Dq;
                    const auto G = IncrocioOPrimo(BR, FR);
                    aggiungi(Distanza(Fp, G) < r ? G : TPuntoFerro{Fp.x, Fp.y - r});
                }
            }
        }
        b.registra(fine);
    };
    if (b.p().size() >= 2 && apInP(b.ultimo(), Q2) && b.primo().x < b.A)
        versoDestra(true);
    if (b.p().size() >= 2 && apInP(b.primo(), Q2) && b.ultimo().x < b.A) {
        versoDestra(false);
        b.estremoLiberoA(b.ultimo().x - La(jl));
    }
}

} // namespace checks

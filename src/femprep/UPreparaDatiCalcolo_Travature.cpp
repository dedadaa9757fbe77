// Floor and user loads of lattice trusses, carried to the truss through the
// purlins that rest on it.
#include <algorithm>
#include <cmath>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace femprep {

// The range test comes first because getAsta1 is then called with num as a 1-based member number
// of storey piano. A number outside 1..numElementi, such as 0 for no member, gives false instead
// of a lookup.
bool eTravatura(const nubrel::TInputMovra& m, int piano, int num)
{
    if (num < 1 || num > m.GestioneAste.numElementi(piano))
        return false;
    return nubrel::AstaOrizzontale(m.GestioneAste.getAsta1(piano, num).TipoAsta) &&
           m.GestioneAste.eTravatura(piano, num);
}

// Projects every node of the model onto the axis from A to B, keeps those close to it where a
// purlin ends, and returns them ordered from A to B. Nodes are kept as storey and number pairs
// because the scan covers all storeys, not just piano. The result is empty when the truss has no
// length or no purlin rests on it.
TNodiCaricoTravatura getNodiCaricoTravatura(const nubrel::TInputMovra& m, int piano, int num)
{
    TNodiCaricoTravatura r;
    const nubrel::TAstaMovra t = m.GestioneAste.getAsta1(piano, num);
    const nubrel::TNodo A = m.GestioneNodi.getNodo(t.Piano1, t.Filo1);
    const nubrel::TNodo B = m.GestioneNodi.getNodo(t.Piano2, t.Filo2);
    const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
    const double L2 = dx * dx + dy * dy + dz * dz;
    // Written as a negated comparison so that NaN coordinates also leave here; the divisions by L2
    // and L below need a positive length.
    if (!(L2 > 0))
        return r;
    const double L = std::sqrt(L2);
    // A node is a load point when it lies on the truss (within 1 cm) and a
    // purlin ends on it.
    struct TPunto {
        double t;
        nubrel::TPianoNum nodo;
    };
    std::vector<TPunto> punti;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            const nubrel::TNodo N = m.GestioneNodi.getNodo(s, n);
            const double px = N.X - A.X, py = N.Y - A.Y, pz = N.Z - A.Z;
            // Position along the axis as a fraction of the length: 0 at A, 1 at B. The 1 cm
            // tolerance therefore becomes 1/L in this scale; for a 500 cm truss, u may run from
            // -0.002 to 1.002.
            const double u = (px * dx + py * dy + pz * dz) / L2;
            if (u < -1.0 / L || u > 1.0 + 1.0 / L)
                continue;
            // What remains after removing the part along the axis is the offset perpendicular to
            // it. Its squared length is compared with 1.0, the square of 1 cm, so no root is
            // needed.
            const double ex = px - u * dx, ey = py - u * dy, ez = pz - u * dz;
            if (ex * ex + ey * ey + ez * ez > 1.0)
                continue;
            bool arcareccio = false;
            for (const auto& pn : m.getAsteNodo(s, n)) {
                // The truss itself also ends on its end nodes; it is passed over so that only
                // other members can make the node a load point.
                if (pn.Piano == piano && pn.Num == num)
                    continue;
                arcareccio = arcareccio || m.GestioneAste.getAsta1(pn.Piano, pn.Num).SottoTipo ==
                                               nubrel::TTipoElementoAsta::Arcareccio;
            }
            if (arcareccio)
                punti.push_back({u, {s, n}});
        }
    // Later steps rely on this order: the support flags look at the first and last entry, and
    // Concentra hands a support's share to the adjacent entry.
    std::stable_sort(punti.begin(), punti.end(), [](const TPunto& a, const TPunto& b) { return a.t < b.t; });
    for (const auto& p : punti)
        r.nodi.push_back(p.nodo);
    if (!r.nodi.empty()) {
        // The flags compare node identity, not position. An end node without a purlin is not in
        // the list, so its flag stays false and the outermost load point keeps its own share.
        r.primoAppoggio = r.nodi.front() == nubrel::TPianoNum{t.Piano1, t.Filo1};
        r.ultimoAppoggio = r.nodi.back() == nubrel::TPianoNum{t.Piano2, t.Filo2};
    }
    return r;
}

// Builds the axes of a load from the plan direction Filo1 to Filo2, with local z kept equal to
// global z. numCarico must name an existing load of the storey, since it is read without a check.
TMatriciRotazione getMatriciRotazione(const nubrel::TInputMovra& m, int numCarico, int piano)
{
    TMatriciRotazione r;
    const nubrel::TCarico c = m.Carichi.getCarico(numCarico, piano);
    const auto A = m.FiliFissi.getFilo(c.Filo1), B = m.FiliFissi.getFilo(c.Filo2);
    const double dx = B.X - A.X, dy = B.Y - A.Y;
    const double l = std::hypot(dx, dy);
    // Coincident end points have no direction, so the global axes are used and the matrix becomes
    // the identity. For a line along global Y, cx = 0 and cy = 1: local x maps to (0, 1, 0) and
    // local y to (-1, 0, 0).
    const double cx = l > 0 ? dx / l : 1.0, cy = l > 0 ? dy / l : 0.0;
    // Columns: local x, local y, local z in global axes.
    r.LocGlob = {{{cx, -cy, 0.0}, {cy, cx, 0.0}, {0.0, 0.0, 1.0}}};
    // The axes are orthonormal, so the transpose is the inverse and no general inversion is
    // needed.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.GlobLoc[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                r.LocGlob[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
    return r;
}

// Turns area loads into loads per metre of truss and repeats the same value for each of the
// numPunti points; lumping them to nodes happens later in Concentra. When numCarico is outside the
// storey's range, only the wall weight remains, in G.
TCarichiPianta convertiCarichiPianta(const nubrel::TInputMovra& m, int piano, int numCarico, int numPunti,
                                     const TMatriciRotazione& rot, double pesoMuroTamp)
{
    TCarichiPianta r;
    const auto n = static_cast<std::size_t>(std::max(numPunti, 0));
    r.G.assign(n, 0.0);
    r.G2.assign(n, 0.0);
    r.Q.assign(n, 0.0);
    // The model's floor loads have no share that the masses count apart.
    r.Extra.assign(n, 0.0);
    r.Utente.assign(nubrel::MaxAzioniUtente, {std::vector<double>(n, 0.0), std::vector<double>(n, 0.0),
                                              std::vector<double>(n, 0.0)});
    r.UtenteNonNodale = r.Utente;
    // Weights are positive in the input and act downwards, hence the minus signs here and in the
    // floor loads below. User loads carry their own sign and are added as given.
    double g = -pesoMuroTamp, g2 = 0, q = 0;
    std::array<std::array<double, 3>, nubrel::MaxAzioniUtente> utente{}, nonNodale{};
    if (numCarico >= 1 && numCarico <= m.Carichi.numElementi(piano)) {
        const nubrel::TCarico c = m.Carichi.getCarico(numCarico, piano);
        const auto& tipi = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
        // Each side of a floor panel passes half its span to the beam (m).
        const double larghezza = (std::max(c.LuceDx, 0.0f) + std::max(c.LuceSx, 0.0f)) / 2.0 / 100.0;
        if (c.Tipo == 5) {
            // Each side uses its own floor type, so the two half spans are not merged as in
            // larghezza. Type numbers start at 1 while the vector starts at 0; an unknown type or
            // a span that is not positive adds nothing. A weight of 300 on a 400 cm span gives b =
            // 2 and lowers g by 600.
            auto lato = [&](int tipo, float luce) {
                if (tipo < 1 || tipo > static_cast<int>(tipi.size()) || !(luce > 0))
                    return;
                const nubrel::TTipoSolaio& t = tipi[static_cast<std::size_t>(tipo - 1)];
                const double b = luce / 2.0 / 100.0;
                g -= t.Solaio.PesoProprio * b;
                g2 -= t.G2 * b;
                q -= t.Q * b;
            };
            lato(c.TipoSolaio1, c.LuceDx);
            lato(c.TipoSolaio2, c.LuceSx);
        }
        // User actions are read for every load type, not just type 5. Actions count from 1 in
        // CarUtente and from 0 in the result arrays.
        for (int a = 1; a <= nubrel::MaxAzioniUtente; ++a) {
            const nubrel::TCarDist& d = c.CarUtente[a];
            const std::array<double, 3> loc{d.QxLoc, d.QyLoc, d.QzLoc};
            auto& u = utente[static_cast<std::size_t>(a - 1)];
            for (std::size_t i = 0; i < 3; ++i)
                for (std::size_t j = 0; j < 3; ++j)
                    u[i] += rot.LocGlob[i][j] * loc[j] * larghezza;
            u[0] += d.QxGlob * larghezza;
            u[1] += d.QyGlob * larghezza;
            u[2] += d.QzGlob * larghezza;
            // Qt is kept apart from the nodal forces; CarichiTravatureReticolari refuses a truss
            // where this value is not zero.
            nonNodale[static_cast<std::size_t>(a - 1)][0] = d.Qt * larghezza;
        }
    }
    std::fill(r.G.begin(), r.G.end(), g);
    std::fill(r.G2.begin(), r.G2.end(), g2);
    std::fill(r.Q.begin(), r.Q.end(), q);
    for (std::size_t a = 0; a < r.Utente.size(); ++a)
        for (std::size_t i = 0; i < 3; ++i) {
            std::fill(r.Utente[a][i].begin(), r.Utente[a][i].end(), utente[a][i]);
            std::fill(r.UtenteNonNodale[a][i].begin(), r.UtenteNonNodale[a][i].end(), nonNodale[a][i]);
        }
    return r;
}

namespace {

// Lumps one array of point values and moves the share of a support point to
// its neighbour.
std::vector<double> Concentra(const std::vector<vantor::TPoint3DD>& punti, const std::vector<double>& valori,
                              bool primoAppoggio, bool ultimoAppoggio)
{
    std::vector<double> r;
    RipartisciCaricoSuNodi(punti, valori, r);
    const std::size_t n = r.size();
    if (n >= 2 && primoAppoggio) {
        r[1] += r[0];
        r[0] = 0;
    }
    if (n >= 2 && ultimoAppoggio) {
        r[n - 2] += r[n - 1];
        r[n - 1] = 0;
    }
    return r;
}

// The load points of a truss line of storey s made of the given pieces: a
// truss the editor split carries its loads on the points of all its pieces
// of the truss kind, along the line, each node once; its supports are the
// line's two outer ends.
TNodiCaricoTravatura NodiCaricoLinea(const nubrel::TInputMovra& m, int s, const nubrel::TTrave& trave,
                                     const std::vector<int>& pezzi)
{
    // An unsplit truss needs no merging, and its own two ends are already the ends of the line.
    if (pezzi.size() == 1)
        return getNodiCaricoTravatura(m, s, pezzi[0]);
    TNodiCaricoTravatura r;
    const nubrel::TNodo A = m.GestioneNodi.getNodo(s, trave.Filo1), B = m.GestioneNodi.getNodo(s, trave.Filo2);
    const double dx = double(B.X) - A.X, dy = double(B.Y) - A.Y, dz = double(B.Z) - A.Z;
    // The dot product is not divided by the length: it serves just to order points along the line,
    // not to measure distances.
    const auto posizione = [&](const nubrel::TPianoNum& p) {
        const nubrel::TNodo N = m.GestioneNodi.getNodo(p.Piano, p.Num);
        return (double(N.X) - A.X) * dx + (double(N.Y) - A.Y) * dy + (double(N.Z) - A.Z) * dz;
    };
    std::vector<std::pair<double, nubrel::TPianoNum>> punti;
    // The outer ends are searched among the truss pieces themselves, since pieces of another kind
    // are skipped and the line's own end nodes may belong to those. primo lets the first end set
    // both extremes, whatever the sign of its position.
    nubrel::TPianoNum inizio{}, fine{};
    double uInizio = 0, uFine = 0;
    bool primo = true;
    for (int n : pezzi) {
        if (m.GestioneAste.getAsta1(s, n).SottoTipo != nubrel::TTipoElementoAsta::Travatura)
            continue;
        const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, n);
        for (const nubrel::TPianoNum e : {nubrel::TPianoNum{a.Piano1, a.Filo1}, nubrel::TPianoNum{a.Piano2, a.Filo2}}) {
            const double u = posizione(e);
            if (primo || u < uInizio)
                inizio = e, uInizio = u;
            if (primo || u > uFine)
                fine = e, uFine = u;
            primo = false;
        }
        // Only the nodes of each piece are taken, not its support flags: a joint between two
        // pieces is an end of both but no support of the line. Such a joint is reported by both
        // pieces and must enter once, or it would take two shares.
        for (const auto& p : getNodiCaricoTravatura(m, s, n).nodi)
            if (std::none_of(punti.begin(), punti.end(), [&](const auto& q) { return q.second == p; }))
                punti.push_back({posizione(p), p});
    }
    std::stable_sort(punti.begin(), punti.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& p : punti)
        r.nodi.push_back(p.second);
    if (!r.nodi.empty()) {
        r.primoAppoggio = r.nodi.front() == inizio;
        r.ultimoAppoggio = r.nodi.back() == fine;
    }
    return r;
}

// Returns a reference into sef so that the caller adds forces in place. Master and Nodi are
// separate lists, so an index has meaning just together with its tipo.
corlin::TVetSefPunto3D& ForzeIndice(corlin::TSefInput& sef, int indice, nubrel::TTipoIndiceSef tipo)
{
    if (tipo == nubrel::TTipoIndiceSef::Master)
        return vantor::At(sef.Master, indice).Forze;
    return vantor::At(sef.Nodi, indice).Forze;
}

} // namespace

// Any member of a line is answered for the line as a whole, so its pieces cannot disagree. A
// member that belongs to no line gives false.
bool CaricoLineaSugliArcarecci(const nubrel::TInputMovra& m, int piano, int num)
{
    const int t = m.TraveDellAsta(piano, num);
    if (t < 1)
        return false;
    const nubrel::TTrave trave = m.Travi.getTrave(t, piano);
    // The same test as the point loads': a truss line without load points
    // gives them nothing (and warns), its members keep the distributed load.
    return eTravatura(m, piano, trave.NumAsta) && !NodiCaricoLinea(m, piano, trave, m.AsteDellaTrave(piano, t)).nodi.empty();
}

// For each truss line, finds the load points, computes the line loads, lumps them and adds them to
// the node forces in sef. Forces accumulate, so a second call on the same sef would double them.
// posG and posQ must be valid positions; posG2 and primaAzioneUtente may be 0 to leave those loads
// out.
void CarichiTravatureReticolari(const nubrel::TInputMovra& m, int posG, int posG2, int posQ, int primaAzioneUtente,
                                corlin::TSefInput& sef, std::vector<double>& extraNodi,
                                TVetPreparaDatiCalcoloErrori& errori)
{
    const int numAzioni = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente,
                                        nubrel::MaxAzioniUtente);
    // Indices count from 1, so the vector needs one entry more than the number of nodes. Existing
    // values are kept when it grows.
    if (extraNodi.size() < static_cast<std::size_t>(sef.NumNodi) + 1)
        extraNodi.resize(static_cast<std::size_t>(sef.NumNodi) + 1, 0.0);
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int t = 1; t <= m.Travi.numElementi(s); ++t) {
            const nubrel::TTrave trave = m.Travi.getTrave(t, s);
            if (!eTravatura(m, s, trave.NumAsta))
                continue;
            const TNodiCaricoTravatura lp = NodiCaricoLinea(m, s, trave, m.AsteDellaTrave(s, t));
            // A load assigned directly to the beam wins; otherwise the one found between its two
            // end lines is used.
            const int carico =
                m.Travi.getCarico(t, s) >= 1 ? m.Travi.getCarico(t, s) : m.Carichi.getNumCaricoFF(trave.Filo1, trave.Filo2, s);
            if (lp.nodi.empty()) {
                // The warning is raised only if the load number really holds a load of some kind;
                // a truss with nothing to lose is skipped silently.
                bool presente = false;
                for (int k = 0; k <= 7 && carico >= 1; ++k)
                    presente = presente || m.Carichi.esisteCarico(carico, k, s);
                if (presente)
                    AggiungiErrore(TE_QuilletConPerditaCarico, errori, nullptr, static_cast<float>(trave.Filo1),
                                   static_cast<float>(trave.Filo2), static_cast<float>(s));
                continue;
            }
            std::vector<vantor::TPoint3DD> punti;
            for (const auto& pn : lp.nodi) {
                const nubrel::TNodo N = m.GestioneNodi.getNodo(pn.Piano, pn.Num);
                punti.push_back({N.X, N.Y, N.Z});
            }
            // Without a load the default matrix is never read, because convertiCarichiPianta skips
            // the load branch for numbers below 1. The wall weight is still carried.
            const TMatriciRotazione rot = carico >= 1 ? getMatriciRotazione(m, carico, s) : TMatriciRotazione{};
            const TCarichiPianta cp = convertiCarichiPianta(m, s, carico, static_cast<int>(punti.size()), rot,
                                                            getPesoMuroTamp(m, t, s));
            // Checked before this truss adds any force; trusses handled earlier in the loop have
            // already written theirs when the exception leaves.
            for (int j = 1; j <= numAzioni; ++j)
                for (const auto& v : cp.UtenteNonNodale[static_cast<std::size_t>(j - 1)])
                    for (double x : v)
                        if (x != 0.0)
                            throw vantor::ESituazioneNonPrevista();
            const auto G = Concentra(punti, cp.G, lp.primoAppoggio, lp.ultimoAppoggio);
            const auto G2 = Concentra(punti, cp.G2, lp.primoAppoggio, lp.ultimoAppoggio);
            const auto Q = Concentra(punti, cp.Q, lp.primoAppoggio, lp.ultimoAppoggio);
            const auto E = Concentra(punti, cp.Extra, lp.primoAppoggio, lp.ultimoAppoggio);
            std::vector<std::array<std::vector<double>, 3>> U(static_cast<std::size_t>(numAzioni));
            for (int j = 1; j <= numAzioni; ++j)
                for (std::size_t i = 0; i < 3; ++i)
                    U[static_cast<std::size_t>(j - 1)][i] =
                        Concentra(punti, cp.Utente[static_cast<std::size_t>(j - 1)][i], lp.primoAppoggio,
                                  lp.ultimoAppoggio);
            for (std::size_t k = 0; k < lp.nodi.size(); ++k) {
                // Reset for each node, because the lookup can change it to Master and the next
                // steps choose the list by it.
                nubrel::TTipoIndiceSef tipo = nubrel::TTipoIndiceSef::Nodo;
                const int idx = m.GestioneNodi.getIndiceSEF(lp.nodi[k].Piano, lp.nodi[k].Num, tipo);
                if (idx < 1)
                    continue;
                corlin::TVetSefPunto3D& F = ForzeIndice(sef, idx, tipo);
                vantor::At(F, posG).Z += G[k];
                if (posG2 > 0)
                    vantor::At(F, posG2).Z += G2[k];
                vantor::At(F, posQ).Z += Q[k];
                for (int j = 1; j <= numAzioni && primaAzioneUtente > 0; ++j) {
                    const auto& u = U[static_cast<std::size_t>(j - 1)];
                    // User actions occupy consecutive positions: with primaAzioneUtente = 4,
                    // action 3 goes to position 6.
                    corlin::TSefPunto3D& p = vantor::At(F, primaAzioneUtente + j - 1);
                    p.X += u[0][k];
                    p.Y += u[1][k];
                    p.Z += u[2][k];
                }
                if (tipo == nubrel::TTipoIndiceSef::Nodo)
                    vantor::At(extraNodi, idx) = E[k];
            }
        }
}

} // namespace femprep

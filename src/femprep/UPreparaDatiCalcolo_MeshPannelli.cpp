// The mesh of rafts, plate panels and vaults: each panel's plane through
// the nodes it rests on, the walls and beams inside it as inner lines, the
// plinths on a raft as fixed points, finer zones over the columns'
// footprints, and a vault's plates raised onto its section profile.
#include "femprep/UPreparaDatiCalcolo_Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_MeshInterno.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Gestionepolconfori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace femprep {

using vantor::Matematica::confrS;

namespace meshint {

namespace {

// Whether (x, y) lies on a side of the polygon (within 1 cm): a wall along
// the outline is already a line of the mesh.
bool SulContorno(const vantor::TVetPointS& p, double x, double y)
{
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        if (!(l2 > 0))
            continue;
        const double t = std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0);
        if (std::hypot(a.X + t * dx - x, a.Y + t * dy - y) < 1.0)
            return true;
    }
    return false;
}

// The plane z = a x + b y + c of a plate panel or vault (cm).
struct TPianoPannello {
    double a = 0, b = 0, c = 0;
    double z(double x, double y) const { return a * x + b * y + c; }
    bool orizzontale() const { return a == 0 && b == 0; }
};

// The inner lines of a panel in its plane: the walls standing on it or
// under it, and the beams lying in its plane, that run inside its outline.
// A wall above and one below along the same line, or a beam on a wall, make
// one line: the longer is kept.
std::vector<vantor::TVetPointS> LineeInternePannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                                     const vantor::TVetPointS& p2, const TPianoPannello& pp)
{
    std::vector<vantor::TVetPointS> linee;
    auto contiene = [](const vantor::TVetPointS& a, const vantor::TVetPointS& b) {
        return DistanzaDaPolilinea(a, false, b.front().X, b.front().Y) <= 1.0 &&
               DistanzaDaPolilinea(a, false, b.back().X, b.back().Y) <= 1.0;
    };
    auto aggiungi = [&](double x1, double y1, double x2, double y2) {
        const double xm = 0.5 * (x1 + x2), ym = 0.5 * (y1 + y2);
        if (!(std::hypot(x2 - x1, y2 - y1) > 1.0) || SulContorno(p2, xm, ym) || !DentroPoligono(p2, xm, ym))
            return;
        const vantor::TVetPointS seg{{static_cast<float>(x1), static_cast<float>(y1)},
                                     {static_cast<float>(x2), static_cast<float>(y2)}};
        bool coperta = false;
        for (auto& l : linee)
            if (contiene(l, seg)) {
                coperta = true;
            } else if (contiene(seg, l)) {
                l = seg;
                coperta = true;
            }
        if (!coperta)
            linee.push_back(seg);
    };
    for (int sw = 0; sw <= nubrel::MaxPiani; ++sw)
        for (int nw = 1; nw <= m.Muri.numElementi(sw); ++nw) {
            const auto w = m.Muri.getMuro(nw, sw);
            const double z1 = pp.z(w.X1, w.Y1), z2 = pp.z(w.X2, w.Y2);
            const bool sopra = std::fabs(w.Z1 - z1) < 1 && std::fabs(w.Z2 - z2) < 1;
            const bool sotto = w.Altezza > 0 && std::fabs(w.Z1 + w.Altezza + w.DeltaZIni - z1) < 1 &&
                               std::fabs(w.Z2 + w.Altezza + w.DeltaZFin - z2) < 1;
            if (sopra || sotto)
                aggiungi(w.X1, w.Y1, w.X2, w.Y2);
        }
    // Beams whose two ends lie in the panel's plane (a rib of a raft, a beam
    // across a floor plate): the plate and the beam share the nodes along it.
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, k);
            if (!nubrel::AstaOrizzontale(a.TipoAsta) || m.GestioneAste.eTravatura(s, k))
                continue;
            nubrel::TTipoIndiceSef t1, t2;
            const int i = m.GestioneNodi.getIndiceSEF(a.Piano1, a.Filo1, t1);
            const int j = m.GestioneNodi.getIndiceSEF(a.Piano2, a.Filo2, t2);
            if (i < 1 || j < 1 || i > sef.NumNodi || j > sef.NumNodi)
                continue;
            const auto& A = sef.Nodi[static_cast<std::size_t>(i)];
            const auto& B = sef.Nodi[static_cast<std::size_t>(j)];
            if (std::fabs(A.Z - pp.z(A.X, A.Y)) < 1 && std::fabs(B.Z - pp.z(B.X, B.Y)) < 1)
                aggiungi(A.X, A.Y, B.X, B.Y);
        }
    for (std::size_t i = 0; i < linee.size(); ++i)
        for (std::size_t j = linee.size(); j-- > i + 1;)
            if (linee[j].front() == linee[i].front() && linee[j].back() == linee[i].back())
                linee.erase(linee.begin() + static_cast<std::ptrdiff_t>(j));
    return linee;
}

// Model nodes in a panel's plane and inside its outline (column feet,
// plinths, free nodes): fixed points of its mesh, so that the column or
// plinth and the raft share the node. Those on the outline or on an inner
// line are vertices there instead.
vantor::TVetPointS NodiPlintiSuPlatea(const TPuntiLinee& punti, const vantor::TVetPointS& p2, const TPianoPannello& pp,
                                      const std::vector<vantor::TVetPointS>& linee2)
{
    vantor::TVetPointS fissi;
    for (const auto& q : punti) {
        if (q.muro != 0 || std::fabs(q.p.z - pp.z(q.p.x, q.p.y)) >= 1 || !DentroPoligono(p2, q.p.x, q.p.y) ||
            DistanzaDaPolilinea(p2, true, q.p.x, q.p.y) <= 1.0)
            continue;
        bool suLinea = false;
        for (const auto& l : linee2)
            suLinea = suLinea || DistanzaDaPolilinea(l, false, q.p.x, q.p.y) <= 1.0;
        bool doppio = false;
        for (const auto& f : fissi)
            doppio = doppio || std::hypot(f.X - q.p.x, f.Y - q.p.y) <= TolLinea;
        if (!suLinea && !doppio)
            fissi.push_back({static_cast<float>(q.p.x), static_cast<float>(q.p.y)});
    }
    return fissi;
}

} // namespace

} // namespace meshint

std::vector<TImprontaPilastro> ImprontePilastriSuPannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                                          const vantor::TVetPointS& fissi, double z0)
{
    using meshint::TolLinea;
    std::vector<TImprontaPilastro> r;
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(s, k);
            if (!EPilastro(a.TipoAsta) || a.Sezione < 1 || a.Sezione > m.EditorTipologie.numTipologie())
                continue;
            for (const auto& [piano, filo] : {std::pair{a.Piano1, a.Filo1}, std::pair{a.Piano2, a.Filo2}}) {
                nubrel::TTipoIndiceSef t;
                const int i = m.GestioneNodi.getIndiceSEF(piano, filo, t);
                if (i < 1 || i > sef.NumNodi)
                    continue;
                const auto& nd = sef.Nodi[static_cast<std::size_t>(i)];
                if (std::fabs(nd.Z - z0) >= 1)
                    continue;
                bool fisso = false;
                for (const auto& f : fissi)
                    fisso = fisso || std::hypot(f.X - nd.X, f.Y - nd.Y) <= TolLinea;
                if (!fisso)
                    continue;
                const vantor2::TSezione& sez = m.EditorTipologie.Tipologia(a.Sezione);
                double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
                for (const auto& anello : vantor2::VerticiSezione(sez))
                    for (const auto& q : anello) {
                        x0 = std::min<double>(x0, q.X);
                        x1 = std::max<double>(x1, q.X);
                        y0 = std::min<double>(y0, q.Y);
                        y1 = std::max<double>(y1, q.Y);
                    }
                if (!(x1 > x0) || !(y1 > y0))
                    continue;
                TImprontaPilastro p{nd.X, nd.Y, x1 - x0, y1 - y0};
                // The section's x runs along the global X axis unless the
                // column is turned by about a right angle (as the raft check
                // reads the footprint).
                if (std::fabs(std::sin((a.Rotazione + sez.Angolo) * 3.14159265358979323846 / 180)) > 0.7071)
                    std::swap(p.cx, p.cy);
                bool doppia = false;
                for (auto& q : r)
                    if (std::hypot(q.X - p.X, q.Y - p.Y) <= TolLinea) {
                        // A column above and one below: the larger sides.
                        q.cx = std::max(q.cx, p.cx);
                        q.cy = std::max(q.cy, p.cy);
                        doppia = true;
                    }
                if (!doppia)
                    r.push_back(p);
            }
        }
    return r;
}

std::vector<vantor::Gestionepolconfori::TZonaRaffinata> ZoneImprontePilastri(const std::vector<TImprontaPilastro>& impronte,
                                                                              const vantor::TVetPointS& contorno,
                                                                              const std::vector<vantor::TVetPointS>& linee,
                                                                              double d)
{
    using meshint::DistanzaDaPolilinea;
    using meshint::DentroPoligono;
    std::vector<vantor::Gestionepolconfori::TZonaRaffinata> zone;
    // Clearance from the outline, the inner lines and the other zones (cm).
    constexpr double Margine = 1.0;
    for (const auto& p : impronte) {
        const double x0 = p.X - p.cx / 2, x1 = p.X + p.cx / 2, y0 = p.Y - p.cy / 2, y1 = p.Y + p.cy / 2;
        bool libera = p.cx > 2 * Margine && p.cy > 2 * Margine;
        // The footprint's outline, walked in steps of an eighth of its
        // shorter side: inside the panel and clear of its lines.
        const double passo = std::min(p.cx, p.cy) / 8;
        auto lontano = [&](double x, double y) {
            if (!DentroPoligono(contorno, x, y) || DistanzaDaPolilinea(contorno, true, x, y) <= Margine)
                return false;
            for (const auto& l : linee)
                if (DistanzaDaPolilinea(l, false, x, y) <= Margine)
                    return false;
            return true;
        };
        for (int lato = 0; lato < 4 && libera; ++lato) {
            const double ax = lato == 1 ? x1 : x0, ay = lato == 2 ? y1 : y0;
            const double bx = lato == 3 ? x0 : x1, by = lato == 0 ? y0 : y1;
            const double L = std::hypot(bx - ax, by - ay);
            const int n = std::max(1, static_cast<int>(std::ceil(L / passo)));
            for (int i = 0; i <= n && libera; ++i)
                libera = lontano(ax + (bx - ax) * i / n, ay + (by - ay) * i / n);
        }
        // No vertex of the outline or of a line inside the footprint.
        auto dentro = [&](const vantor::TPointS& q) {
            return q.X > x0 - Margine && q.X < x1 + Margine && q.Y > y0 - Margine && q.Y < y1 + Margine;
        };
        for (const auto& q : contorno)
            libera = libera && !dentro(q);
        for (const auto& l : linee)
            for (const auto& q : l)
                libera = libera && !dentro(q);
        for (const auto& z : zone)
            libera = libera && (std::fabs(z.X - p.X) > (z.Lx + p.cx) / 2 + Margine ||
                                std::fabs(z.Y - p.Y) > (z.Ly + p.cy) / 2 + Margine);
        if (libera)
            zone.push_back({p.X, p.Y, p.cx, p.cy, std::min(d, std::min(p.cx, p.cy) / 3)});
    }
    return zone;
}

namespace meshint {

namespace {

// The plane in which a panel is meshed: the plane through the solver nodes
// of its vertices (the columns' heads, the beams' ends it rests on), so that
// it shares them whatever its drop below the storey (AbbassamentoZ, which
// does not move the mesh) and whether its vertices are level or raised
// along a slope. Level vertices (within 1 cm) give a horizontal plane at
// their mean height; vertices without a solver node the storey's level
// `livelloPiano`. False when the vertices do not lie within 1 cm of one
// plane (least squares): such a panel cannot be meshed flat without
// leaving some of them. Meshed at the storey's level less its drop, a
// dropped or sloping panel met no node of the frame (or only some) and
// floated free of it, its loads reaching no support.
bool PianoPannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, const std::vector<int>& vertici,
                   double livelloPiano, TPianoPannello& pp)
{
    pp = {0, 0, livelloPiano};
    std::vector<vantor::TPoint3DD> v;
    for (const int f : vertici) {
        if (f < 1 || f > m.GestioneNodi.numElementi(piano))
            return true;
        nubrel::TTipoIndiceSef t;
        const int k = m.GestioneNodi.getIndiceSEF(piano, f, t);
        if (t != nubrel::TTipoIndiceSef::Nodo || k < 1 || k > sef.NumNodi)
            return true;
        const auto& n = sef.Nodi[static_cast<std::size_t>(k)];
        v.push_back({n.X, n.Y, n.Z});
    }
    if (v.empty())
        return true;
    vantor::Libreriag::TPianoZ z;
    if (!vantor::Libreriag::PianoMinimiQuadrati(v, 1.0, z))
        return false;
    pp = {z.a, z.b, z.c};
    return true;
}

} // namespace

// Rafts and plate panels (the second slab collection), then vaults.
void MeshPannelli(Contesto& c, double d, TVetPreparaDatiCalcoloErrori& errori)
{
    auto& m = c.m;
    auto& sef = c.sef;
    const TOpzioniMesh& o = c.o;
    m.SolaiPlatee.clearIndiciSEF_Verifiche_Plinti(0);
    for (int tipo = 1; tipo <= 2; ++tipo) {
        nubrel::TSolai& col = tipo == 1 ? m.SolaiPlatee : m.Volte;
        for (int s = 0; s <= nubrel::MaxPiani; ++s)
            for (int n = 1; n <= col.numElementi(s); ++n) {
                const auto sl = col.getMaglia(n, s);
                double t, E, nu, peso, alfa;
                vantor::Umesh::TMeshOutput mesh;
                vantor::TVetPoint3DS p3;
                const std::string nome = tipo == 1 ? "La platea" : "La volta";
                if (!ProprietaSezionePiastra(m, tipo, s, n, t, E, nu, peso, alfa)) {
                    AggiungiErroreSuffisso(TE_MeshNonRiuscita,
                                           nome + " non ha spessore o il suo materiale non ha modulo elastico: "
                                                  "assegnare spessore e materiale",
                                           errori, static_cast<float>(tipo + 1), static_cast<float>(n),
                                           static_cast<float>(s));
                    continue;
                }
                TPianoPannello pia;
                {
                    std::vector<int> vertici;
                    p3 = col.getPoligono3D(n, s, &vertici);
                    if (!PianoPannello(m, sef, s, vertici, p3.empty() ? 0.0 : p3.front().Z + sl.AbbassamentoZ, pia)) {
                        AggiungiErrore(tipo == 1 ? TE_PlateaNonSuPiano : TE_GeometriaVolta, errori, nullptr,
                                       static_cast<float>(n), static_cast<float>(s));
                        continue;
                    }
                }
                // The plinths under a raft panel that lie inside its
                // outline (plan only) take the plane's height there and are
                // points of its mesh, inside or on an inner line.
                std::vector<vantor::TPoint3DS> plinti;
                const int tipoPlinto = tipo == 1 ? col.getTipoPlinto(n, s) : 0;
                if (tipoPlinto >= 1 && tipoPlinto <= m.EditorTipologiePlinti.numTipi()) {
                    col.getPosPlinti(n, s, plinti);
                } else if (tipo == 1) {
                    std::vector<vantor::TPoint3DS> senzaTipo;
                    col.getPosPlinti(n, s, senzaTipo);
                    if (!senzaTipo.empty())
                        AggiungiErrore(TE_PlintoFuoriPlatea, errori, nullptr, 0, static_cast<float>(n),
                                       static_cast<float>(s));
                }
                std::vector<bool> plintoDentro(plinti.size(), false);
                try {
                    vantor::TVetPointS p2;
                    for (const auto& q : p3)
                        p2.push_back({q.X, q.Y});
                    const std::function<P3(double, double)> piano = [pia](double x, double y) {
                        return P3{x, y, pia.z(x, y)};
                    };
                    TPuntiLinee punti = c.puntiLinee;
                    for (std::size_t j = 0; j < plinti.size(); ++j)
                        if (DentroPoligono(p2, plinti[j].X, plinti[j].Y) ||
                            DistanzaDaPolilinea(p2, true, plinti[j].X, plinti[j].Y) <= TolLinea) {
                            plintoDentro[j] = true;
                            punti.push_back({piano(plinti[j].X, plinti[j].Y), 0});
                        } else {
                            AggiungiErrore(TE_PlintoFuoriPlatea, errori, nullptr, static_cast<float>(j + 1),
                                           static_cast<float>(n), static_cast<float>(s));
                        }
                    std::vector<vantor::TVetPointS> linee2 = LineeInternePannello(m, sef, p2, pia);
                    for (auto& l : linee2)
                        l = InserisciPuntiSuLati(l, false, piano, punti);
                    const vantor::TVetPointS contorno = InserisciPuntiSuLati(p2, true, piano, punti);
                    const vantor::TVetPointS fissi = NodiPlintiSuPlatea(punti, p2, pia, linee2);
                    vantor::TVetPoligonoS linee;
                    for (const auto& l : linee2)
                        linee.push_back(Poligono(l));
                    // Every column standing on a raft or plate panel gets
                    // at least three elements across its footprint, and
                    // nodes along its faces, where the check reads the
                    // design moments.
                    std::vector<vantor::Gestionepolconfori::TZonaRaffinata> zone;
                    if (tipo == 1 && pia.orizzontale())
                        zone = ZoneImprontePilastri(ImprontePilastriSuPannello(m, sef, fissi, pia.c), p2, linee2, d);
                    mesh = MeshPoligonoPiastre(contorno, {}, linee, d, fissi, zone);
                } catch (const vantor::EMovra& x) {
                    AggiungiErroreSuffisso(TE_MeshNonRiuscita,
                                           std::string("Il generatore di mesh non riesce a suddividere il contorno (") +
                                               x.what() + "): controllarne i vertici o cambiare il passo della mesh",
                                           errori, static_cast<float>(tipo + 1), static_cast<float>(n),
                                           static_cast<float>(s));
                    continue;
                }
                const bool fond = tipo == 1 && (sl.PlateaFondazione != 0 || sl.SuTerreno != 0);
                // A sloping panel's axes: x along the slope over global x,
                // z its normal; a level one's the global axes.
                std::array<P3, 3> assi{P3{1, 0, 0}, P3{0, 1, 0}, P3{0, 0, 1}};
                if (!pia.orizzontale()) {
                    auto unita = [](const P3& u) {
                        const double l = std::sqrt(Scal(u, u));
                        return P3{u.x / l, u.y / l, u.z / l};
                    };
                    assi[0] = unita({1, 0, pia.a});
                    assi[2] = unita({-pia.a, -pia.b, 1});
                    assi[1] = Vett(assi[2], assi[0]);
                }
                const int g = CreaPiastraSef(c, static_cast<uint8_t>(tipo + 1), col.getIdGlobale(s, n), s, assi, t, E,
                                             nu, peso, alfa);
                auto& p = sef.Piastre[static_cast<std::size_t>(g)];
                if (sl.TipoMuraturaArmata > 0) {
                    const int lam = SezioneOrtotropaParete(m.TipiMuraturaArmata, m.EditorMateriali, sl.TipoMuraturaArmata,
                                                           c.viste, sl.Spessore, c.classi, sef);
                    if (lam > 0)
                        p.SezLamOrto = lam;
                }
                PesoProprioPiastra(g, o.posG, sef);
                // The panel's own loads (daN/m^2).
                const double perm = -(sl.G1 + sl.G2) / 1e4, var = -sl.Q / 1e4;
                const int pp = o.posG2 > 0 ? o.posG2 : o.posG;
                if (pp > 0)
                    vantor::At(p.CarichiGlobali, pp).Z += perm;
                if (o.posQ > 0)
                    vantor::At(p.CarichiGlobali, o.posQ).Z += var;
                AccumulaMassaPiastra(p.Masse[1], p.Inerzie[1], perm, t);
                AccumulaMassaPiastra(p.Masse[2], p.Inerzie[2], var, t);
                p.CoeffMasse[2] = m.DatiGenModello.getCoeffS(s, sl.DestUso != 0 ? sl.DestUso : m.DatiGenModello.getValDestUso(s).Categoria);
                CarichiDistribuiti(c, p, {}, {}, {}, sl.CarUtente);
                if (fond) {
                    p.Terreno = CercaOAggiungiTerreno(sef.Terreni, sef.NumTerreni, 2, 0.0, sl.Winkler);
                    p.CodiceElemento = 4;
                }
                std::vector<int32_t> nodi;
                GeneraElementiPiastra(c, g, s, mesh, [&](double x, double y) { return P3{x, y, pia.z(x, y)}; }, fond, nodi);
                col.setIndiceSEF(n, s, g);
                if (!plinti.empty()) {
                    // Each plinth inside is the mesh node at its plan point;
                    // one outside keeps index 0 (named above).
                    nubrel::TVetIndiciSefPlinti indici(plinti.size());
                    for (std::size_t j = 0; j < plinti.size(); ++j) {
                        if (!plintoDentro[j])
                            continue;
                        bool trovato = false;
                        for (std::size_t q = 0; q < mesh.Punti.size() && !trovato; ++q)
                            if (std::hypot(mesh.Punti[q].X - plinti[j].X, mesh.Punti[q].Y - plinti[j].Y) <= TolLinea) {
                                trovato = true;
                                indici[j].Indice = nodi[q];
                                AssegnaPlintoANodo(m.EditorTipologiePlinti.getTipo(tipoPlinto),
                                                   sef.Nodi[static_cast<std::size_t>(nodi[q])]);
                                if (o.nodiPlinti)
                                    o.nodiPlinti->push_back({TTipoNodo::TN_PlintiSuPlatea, s, n, static_cast<int>(j) + 1, nodi[q]});
                            }
                        if (!trovato)
                            AggiungiErroreSuffisso(TE_MeshNonRiuscita,
                                                   "Il plinto " + std::to_string(j + 1) +
                                                       " non è un nodo della sua mesh: spostarlo di qualche centimetro",
                                                   errori, 2, static_cast<float>(n), static_cast<float>(s));
                    }
                    col.setIndiciSEFPlinti(n, s, indici, 0);
                }
            }
    }
}

} // namespace meshint

bool AdattaVoltaSezione(corlin::TSefInput& sef, int gruppo, int primoNodo, const std::vector<vantor::TPoint3DD>& profilo,
                        double pesoRiempimento, double franco, int posG)
{
    using meshint::P3;
    using meshint::Meno;
    using meshint::Vett;
    using meshint::Scal;
    using meshint::AccumulaMassaPiastra;
    if (profilo.size() < 2)
        return false;
    const auto& P0 = profilo.front();
    const auto& P1 = profilo.back();
    const double dx = P1.X - P0.X, dy = P1.Y - P0.Y, L2 = dx * dx + dy * dy;
    if (!(L2 > 0))
        return false;
    std::vector<double> dist;
    for (const auto& q : profilo)
        dist.push_back(std::hypot(q.X - P0.X, q.Y - P0.Y));
    double zMax = -3.4028235e38;
    for (int i = std::max(primoNodo, 1); i <= sef.NumNodi; ++i) {
        auto& n = vantor::At(sef.Nodi, i);
        const double u = ((n.X - P0.X) * dx + (n.Y - P0.Y) * dy) / L2;
        const double d = std::hypot(u * dx, u * dy) * (u < 0 ? -1 : 1);
        for (std::size_t k = 1; k < profilo.size(); ++k) {
            const double a = std::min(dist[k - 1], dist[k]), b = std::max(dist[k - 1], dist[k]);
            if (confrS(d, a, 1) < 0 || confrS(d, b, 1) > 0)
                continue;
            const double t = b - a > 0 ? (d - dist[k - 1]) / (dist[k] - dist[k - 1]) : 0.0;
            n.Z = profilo[k - 1].Z + t * (profilo[k].Z - profilo[k - 1].Z);
            zMax = std::max(zMax, n.Z);
            break;
        }
    }
    if (pesoRiempimento > 0 && posG > 0 && zMax > -1e38) {
        auto& p = vantor::At(sef.Piastre, gruppo);
        // The group keeps one mass per unit area: the fill's, averaged over
        // the plates by their areas, keeps its total mass.
        double qA = 0, A = 0;
        for (int e = 1; e <= p.NumElementi; ++e) {
            auto& el = vantor::At(p.Elementi, e);
            const int nv = el.NumVertici();
            std::array<P3, 4> X;
            double zm = 0;
            for (int k = 0; k < nv; ++k) {
                const auto& nd = vantor::At(sef.Nodi, el.Nodi[static_cast<std::size_t>(k)]);
                X[static_cast<std::size_t>(k)] = {nd.X, nd.Y, nd.Z};
                zm += nd.Z;
            }
            zm /= nv;
            const double q = -(zMax - zm + franco) * pesoRiempimento * 1e-6;
            vantor::At(el.CarichiGlobali, posG).Z += q;
            const P3 nrm = nv == 4 ? Vett(Meno(X[2], X[0]), Meno(X[3], X[1])) : Vett(Meno(X[1], X[0]), Meno(X[2], X[0]));
            const double a = std::sqrt(Scal(nrm, nrm)) / 2;
            qA += q * a;
            A += a;
        }
        if (A > 0)
            AccumulaMassaPiastra(p.Masse[0], p.Inerzie[0], qA / A, p.Spessore);
    }
    return true;
}

} // namespace femprep

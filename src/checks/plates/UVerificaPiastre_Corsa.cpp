// The raft family of the check run: one raft or plate panel of the model,
// its results at the points of its mesh gathered combination by
// combination, the columns standing on it, the design and checks of
// UVerificaPiastre, and the outcome written into its record and into the
// plate output file.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/walls/UVerificaPareteXlam.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/contract/UVerificheGiornale.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"
#include "platform/vantor/Errori.h"
#include "prefs/UCampiPiano.h"

namespace checks {

namespace {

// Of each combination only the states that govern a layer or a shear are
// kept: the design needs the envelope and nothing else.
struct TInviluppoPuntiPiastra {
    std::array<double, 6> Max{};
    std::array<TPuntoPiastra, 6> Punto{};
    std::array<bool, 6> Presente{};
    void Aggiungi(const TPuntoPiastra& q)
    {
        const auto w = MomentiWoodArmerPiastra(q.mx, q.my, q.mxy);
        const double v[6] = {w.InfX, w.SupX, w.InfY, w.SupY, std::fabs(q.vx), std::fabs(q.vy)};
        for (std::size_t k = 0; k < 6; ++k)
            if (!Presente[k] || v[k] > Max[k]) {
                Max[k] = v[k];
                Punto[k] = q;
                Presente[k] = true;
            }
    }
    std::vector<TPuntoPiastra> Punti() const
    {
        std::vector<TPuntoPiastra> r;
        for (std::size_t k = 0; k < 6; ++k)
            if (Presente[k])
                r.push_back(Punto[k]);
        return r;
    }
};

// The governing results kept apart outside every column's zone (0) and
// inside each (k + 1), so that the check by blocks finds each zone's own;
// and the moment-capacity conditions over every combination, with the
// plate's amplification of the moments.
struct TInviluppoZonePiastra {
    std::vector<TInviluppoPuntiPiastra> Zone;
    TCapacitaPiastra Capacita;
    std::vector<TPuntoPiastra> Punti() const
    {
        std::vector<TPuntoPiastra> r;
        for (const auto& z : Zone) {
            const auto v = z.Punti();
            r.insert(r.end(), v.begin(), v.end());
        }
        return r;
    }
};

constexpr std::size_t ValoriPuntoPiastra = 5; // Mx My Mxy Qx Qy

// Within this distance (cm) a node lies on a footprint's face.
constexpr double TolImpronta = 0.5;

// The columns whose footprint the plate's mesh follows: a node at the
// middle of each of the four faces. The design reads their moments at the
// faces, the critical section of bending at a column (EN 1992-1-1 9.4.1,
// 6.4.2; the moment at the face of a support, 5.3.2.2(3)), not inside
// the footprint, where the column stiffens the plate and the point force
// of the solver's joint peaks.
std::vector<char> ImprontePerFacce(const corlin::TSefInput& in, int gruppo, const TDatiInput_Pia& dati)
{
    std::vector<char> r(dati.Pilastri.size(), 0);
    const auto& pg = in.Piastre.at(static_cast<std::size_t>(gruppo));
    for (std::size_t j = 0; j < dati.Pilastri.size(); ++j) {
        const auto& c = dati.Pilastri[j];
        // A column standing partly out of the plate keeps the reading of
        // every point.
        if (c.Bordi[0] == 0 || c.Bordi[1] == 0 || c.Bordi[2] == 0 || c.Bordi[3] == 0)
            continue;
        const double mezzi[4][2] = {{-c.cx / 2, 0}, {c.cx / 2, 0}, {0, -c.cy / 2}, {0, c.cy / 2}};
        int trovati = 0;
        for (const auto& m : mezzi) {
            bool trovato = false;
            for (int e = 1; e <= pg.NumElementi && !trovato; ++e) {
                const auto& el = pg.Elementi.at(static_cast<std::size_t>(e));
                for (int k = 0; k < el.NumVertici() && !trovato; ++k) {
                    const auto& nd = in.Nodi.at(static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)]));
                    trovato = std::hypot(nd.X - c.X - m[0], nd.Y - c.Y - m[1]) <= TolImpronta;
                }
            }
            trovati += trovato;
        }
        r[j] = trovati == 4;
    }
    return r;
}

// Every combination of check kind `tipo` over the elements of plate group
// `gruppo`: the forces at the element vertices and centres, or with
// `soloCentri` (design with the mean values of each element, the
// preferences' default) at the centres only, each reading widened by the
// means of its element's nodes kept apart by sign
// (MediaSollecitazioniElemento);
// at the faces of the column
// footprints the mesh follows, their nodes in both cases and nothing
// inside (ImprontePerFacce). A combination
// with seismic terms gives each component between two extremes; every
// corner of the moments' box is taken, so that the design covers the
// simultaneous values whatever the signs.
TInviluppoZonePiastra InviluppoPiastraCombinazioni(corlin::TDatiCalcoloSEF& calcolo,
                                                    corlin::TPreparaDatiInviluppo& inv, const corlin::TSefInput& in,
                                                    int gruppo, corlin::TTipoVerifica tipo, const TDatiInput_Pia& dati,
                                                    bool soloCentri, std::vector<TPuntoPiastra>* tutti = nullptr)
{
    TInviluppoZonePiastra acc;
    acc.Zone.resize(dati.Pilastri.size() + 1);
    const auto& pg = in.Piastre.at(static_cast<std::size_t>(gruppo));
    const int ne = pg.NumElementi;
    const std::size_t nPunti = static_cast<std::size_t>(std::max(ne, 0)) * 5 * ValoriPuntoPiastra;
    // After the points' values, the force each column presses the plate
    // down with: the axial force below less the one above (tension
    // positive), for the pressure over its footprint.
    const std::vector<char> facce = ImprontePerFacce(in, gruppo, dati);
    const std::size_t n = nPunti + dati.Pilastri.size();
    std::map<int, std::vector<double>> cache;
    auto valori = [&](int c) -> std::vector<double> {
        auto it = cache.find(c);
        if (it != cache.end())
            return it->second;
        std::vector<double> v(n, 0.0);
        const auto d = calcolo.getDiagPiastre(gruppo, c, tipo);
        for (int e = 1; e <= ne && e < static_cast<int>(d.size()); ++e)
            for (std::size_t p = 0; p < 5; ++p) {
                const auto& s = d[static_cast<std::size_t>(e)][p];
                double* o = v.data() + ((static_cast<std::size_t>(e) - 1) * 5 + p) * ValoriPuntoPiastra;
                // Per metre of width.
                o[0] = 100 * s[3];
                o[1] = 100 * s[4];
                o[2] = 100 * s[5];
                o[3] = 100 * s[6];
                o[4] = 100 * s[7];
            }
        auto assiale = [&](int asta, std::size_t st) {
            if (asta == 0)
                return 0.0;
            const auto a = calcolo.GetDiagAsta(asta, c, tipo, 0, nullptr, 1.0);
            return a.empty() ? 0.0 : a[std::min(st, a.size() - 1)][3];
        };
        for (std::size_t j = 0; j < dati.Pilastri.size(); ++j)
            if (facce[j]) {
                const auto& pc = dati.Pilastri[j];
                v[nPunti + j] = assiale(pc.AstaSotto, pc.StazioneSotto) - assiale(pc.AstaSopra, pc.StazioneSopra);
            }
        cache.emplace(c, v);
        return v;
    };
    // Where a point lies against the footprints read at their faces: -1
    // inside one (not read), k + 1 on the faces of column k, 0 elsewhere.
    auto posizione = [&](double x, double y) {
        for (std::size_t j = 0; j < dati.Pilastri.size(); ++j) {
            if (!facce[j])
                continue;
            const auto& c = dati.Pilastri[j];
            const double dx = std::fabs(x - c.X) - c.cx / 2, dy = std::fabs(y - c.Y) - c.cy / 2;
            if (dx < -TolImpronta && dy < -TolImpronta)
                return -1;
            if (std::max(dx, dy) <= TolImpronta)
                return static_cast<int>(j) + 1;
        }
        return 0;
    };
    const double nu = pg.Nu;
    const int nc = std::max(0, inv.getDatiInviluppi(tipo));
    std::vector<double> mn, mx;
    std::vector<std::vector<double>> nMin, nMax; // an element's node values, for its means
    for (int i = 1; i <= nc; ++i) {
        corlin::TDatiInviluppo def;
        inv.getDatiInviluppoCombSingola(tipo, i, def);
        inv.InviluppoValoriUtente(def, corlin::IE_StrutturaCA, n, valori, mn, mx);
        if (mn.size() < n || mx.size() < n)
            continue;
        for (int e = 1; e <= ne; ++e) {
            const auto& el = pg.Elementi.at(static_cast<std::size_t>(e));
            double xc = 0, yc = 0;
            for (int k = 0; k < el.NumVertici(); ++k) {
                const auto& nd = in.Nodi.at(static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)]));
                xc += nd.X / el.NumVertici();
                yc += nd.Y / el.NumVertici();
            }
            for (std::size_t p = 0; p < 5; ++p) {
                if (p == 3 && el.Tipo == 3)
                    continue; // a triangle has no fourth vertex
                double xp = xc, yp = yc;
                if (p < 4) {
                    const auto& nd = in.Nodi.at(static_cast<std::size_t>(el.Nodi[p]));
                    xp = nd.X;
                    yp = nd.Y;
                }
                // The faces of a footprint are read at their nodes also in
                // the design with the elements' mean values: the centres
                // nearest to a face lie half an element away from it.
                const int dove = posizione(xp, yp);
                if (dove < 0 || (soloCentri && p < 4 && dove == 0))
                    continue;
                std::vector<std::size_t> zone;
                for (std::size_t j = 0; j < dati.Pilastri.size(); ++j)
                    if (PuntoInBloccoPiastra(dati, j, xp, yp))
                        zone.push_back(j + 1);
                if (zone.empty())
                    zone.push_back(0);
                const double amp = dati.Amplificazione > 0 ? dati.Amplificazione : 1.0;
                const std::size_t o = ((static_cast<std::size_t>(e) - 1) * 5 + p) * ValoriPuntoPiastra;
                // The forces' least and greatest values at the point; with
                // the elements' mean values, at the centre, its reading
                // widened by the means of the element's nodes kept apart by
                // sign: the centre alone averages away a moment that changes
                // sign inside the element, the nodes' means alone fall short
                // of the centre by a concentrated force, where the nodes'
                // values are extrapolated.
                std::array<double, ValoriPuntoPiastra> lo{}, hi{};
                if (soloCentri && p == 4) {
                    const auto nv = static_cast<std::size_t>(std::max(el.NumVertici(), 0));
                    nMin.resize(nv);
                    nMax.resize(nv);
                    for (std::size_t k = 0; k < nv; ++k) {
                        const std::size_t on = ((static_cast<std::size_t>(e) - 1) * 5 + k) * ValoriPuntoPiastra;
                        nMin[k].assign(mn.begin() + static_cast<std::ptrdiff_t>(on),
                                       mn.begin() + static_cast<std::ptrdiff_t>(on + ValoriPuntoPiastra));
                        nMax[k].assign(mx.begin() + static_cast<std::ptrdiff_t>(on),
                                       mx.begin() + static_cast<std::ptrdiff_t>(on + ValoriPuntoPiastra));
                    }
                    const auto med = MediaSollecitazioniElemento(nMin, nMax);
                    for (std::size_t c = 0; c < ValoriPuntoPiastra; ++c) {
                        lo[c] = mn[o + c];
                        hi[c] = mx[o + c];
                        if (c < med.Minimi.size()) {
                            lo[c] = std::min(lo[c], med.Minimi[c]);
                            hi[c] = std::max(hi[c], med.Massimi[c]);
                        }
                    }
                } else
                    for (std::size_t c = 0; c < ValoriPuntoPiastra; ++c) {
                        lo[c] = mn[o + c];
                        hi[c] = mx[o + c];
                    }
                // Near a column the design by strips leaves the shear to
                // punching; the check by blocks checks it in the column's zone.
                const double vx = std::max(std::fabs(lo[3]), std::fabs(hi[3]));
                const double vy = std::max(std::fabs(lo[4]), std::fabs(hi[4]));
                // At a face, the moments of the column's force spread over
                // its footprint in place of those of the point force.
                TMomentiPiastra corr;
                std::size_t iN = 0;
                if (dove > 0) {
                    const auto& c = dati.Pilastri[static_cast<std::size_t>(dove - 1)];
                    corr = CorrezioneImprontaPilastro(c.cx, c.cy, xp - c.X, yp - c.Y, nu);
                    iN = nPunti + static_cast<std::size_t>(dove - 1);
                }
                const bool unico = lo[0] == hi[0] && lo[1] == hi[1] && lo[2] == hi[2] && (dove <= 0 || mn[iN] == mx[iN]);
                for (int k = 0; k < (unico ? 1 : dove > 0 ? 16 : 8); ++k) {
                    TPuntoPiastra q;
                    // The solver's moments stretch the +z face when
                    // positive: turned over, positive stretches the bottom.
                    q.mx = -((k & 1) ? hi[0] : lo[0]);
                    q.my = -((k & 2) ? hi[1] : lo[1]);
                    q.mxy = -((k & 4) ? hi[2] : lo[2]);
                    if (dove > 0) {
                        const double N = (k & 8) ? mx[iN] : mn[iN];
                        q.mx += 100 * N * corr.mx;
                        q.my += 100 * N * corr.my;
                        q.mxy += 100 * N * corr.mxy;
                    }
                    q.vx = vx;
                    q.vy = vy;
                    q.X = xp;
                    q.Y = yp;
                    if (tutti)
                        tutti->push_back(q);
                    acc.Capacita.Aggiungi(amp * q.mx, amp * q.my, amp * q.mxy, i);
                    for (std::size_t z : zone)
                        acc.Zone[z].Aggiungi(q);
                }
            }
        }
    }
    return acc;
}

// Whether a footprint's convex outline (about its centre) is a round
// section's: a dozen vertices or more, all within 2 % of their mean
// distance from the centre.
bool ImprontaCircolare(const std::vector<std::array<double, 2>>& impronta)
{
    if (impronta.size() < 12)
        return false;
    double r = 0;
    for (const auto& v : impronta)
        r += std::hypot(v[0], v[1]) / static_cast<double>(impronta.size());
    if (!(r > 0))
        return false;
    for (const auto& v : impronta)
        if (std::fabs(std::hypot(v[0], v[1]) - r) > 0.02 * r)
            return false;
    return true;
}

// The columns that meet the plate at one of its nodes, from above (their
// foot is the node) or from below (their head is): per node the larger
// section sides along x and y, and the force the node passes through the
// plate, the axial force above less the one below, taken combination by
// combination in the combinations of `tipo` and as a magnitude.
std::vector<TPilastroSuPiastra> PilastriSuPiastra(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                                                  corlin::TPreparaDatiInviluppo& inv, const corlin::TSefInput& in,
                                                  int gruppo, corlin::TTipoVerifica tipo,
                                                  const vantor::TVetPoint3DS& contorno3D)
{
    std::vector<std::array<double, 2>> contorno;
    for (const auto& v : contorno3D)
        contorno.push_back({v.X, v.Y});
    // Per node: the column above and the one below (0 none), the station
    // of each at the node, the sides of the larger loaded area.
    struct TNodoPilastri {
        int Sopra = 0, Sotto = 0;
        std::size_t StSopra = 0, StSotto = 0;
        double cx = 0, cy = 0;
        std::vector<std::array<double, 2>> Vertici; // of both footprints, about their centres
    };
    std::map<std::size_t, TNodoPilastri> nodi;
    std::vector<std::pair<std::size_t, TColonnaNodoPiastra>> colonne;
    for (const auto& np : NodiPilastriPiastra(in, gruppo))
        for (const auto& col : np.Colonne)
            colonne.emplace_back(np.Nodo, col);
    for (const auto& [nodo, col] : colonne) {
        const int a = col.Asta;
        const auto& s = in.Aste[static_cast<std::size_t>(a)];
        const auto ni = static_cast<std::size_t>(s.NodoI);
        const bool sopra = col.Sopra, sotto = !col.Sopra;
        const auto sz = static_cast<std::size_t>(s.Sezione);
        const int tipoSez = sz < in.Sezioni.size() ? in.Sezioni[sz].NumeroTipo : 0;
        if (tipoSez < 1 || tipoSez > m.EditorTipologie.numTipologie())
            continue;
        const auto v = vantor2::VerticiSezione(m.EditorTipologie.Tipologia(tipoSez));
        double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
        for (const auto& anello : v)
            for (const auto& q : anello) {
                x0 = std::min<double>(x0, q.X);
                x1 = std::max<double>(x1, q.X);
                y0 = std::min<double>(y0, q.Y);
                y1 = std::max<double>(y1, q.Y);
            }
        if (!(x1 > x0) || !(y1 > y0))
            continue;
        double cx = x1 - x0, cy = y1 - y0;
        // A section turned by a right angle in plan swaps its sides (the
        // solver's columns carry a quarter turn of their own axes).
        const bool ruotata = std::fabs(std::sin((s.Angolo - 90) * 3.14159265358979323846 / 180)) > 0.7071;
        if (ruotata)
            std::swap(cx, cy);
        std::vector<std::array<double, 2>> vertici;
        for (const auto& anello : v)
            for (const auto& q : anello)
                vertici.push_back({q.X, q.Y});
        const auto impronta = ImprontaPilastroPiastra(vertici, ruotata);
        auto& n = nodi[nodo];
        const std::size_t st = nodo == ni ? 0 : std::min<std::size_t>(s.Suddivisioni, 19);
        if (sopra && n.Sopra == 0) {
            n.Sopra = a;
            n.StSopra = st;
        } else if (sotto && n.Sotto == 0) {
            n.Sotto = a;
            n.StSotto = st;
        } else {
            continue;
        }
        n.cx = std::max(n.cx, cx);
        n.cy = std::max(n.cy, cy);
        // A rectangle's corners, so that a round column and a square one
        // meeting at a node join into the hull of both.
        if (impronta.empty())
            n.Vertici.insert(n.Vertici.end(), {{-cx / 2, -cy / 2}, {cx / 2, -cy / 2}, {cx / 2, cy / 2}, {-cx / 2, cy / 2}});
        else
            n.Vertici.insert(n.Vertici.end(), impronta.begin(), impronta.end());
    }
    std::vector<TPilastroSuPiastra> out;
    std::vector<TNodoPilastri> usati;
    for (const auto& [nodo, n] : nodi) {
        const auto su = PilastroSuContornoPiastra(contorno, in.Nodi[nodo].X, in.Nodi[nodo].Y, n.cx, n.cy);
        if (!(su.cx > 0) || !(su.cy > 0))
            continue;
        out.push_back(su);
        // A footprint partly out of the plate keeps its rectangle.
        if (su.DX == 0 && su.DY == 0)
            out.back().Impronta = ImprontaPilastroPiastra(n.Vertici, false);
        out.back().Circolare = ImprontaCircolare(out.back().Impronta);
        out.back().AstaSopra = n.Sopra;
        out.back().AstaSotto = n.Sotto;
        out.back().StazioneSopra = n.StSopra;
        out.back().StazioneSotto = n.StSotto;
        // A column standing on a plinth under the plate is not checked for
        // punching: the plinth carries its force.
        out.back().BVerPunz_Necess = in.Nodi[nodo].Plinto == 0;
        usati.push_back(n);
    }
    if (out.empty())
        return out;
    auto assiale = [&](int asta, std::size_t st, int cond) {
        if (asta == 0)
            return 0.0;
        const auto d = calcolo.GetDiagAsta(asta, cond, tipo, 0, nullptr, 1.0);
        return d[std::min(st, d.size() - 1)][3];
    };
    auto valori = [&](int cond) {
        std::vector<double> v(usati.size(), 0.0);
        for (std::size_t i = 0; i < usati.size(); ++i)
            v[i] = assiale(usati[i].Sopra, usati[i].StSopra, cond) - assiale(usati[i].Sotto, usati[i].StSotto, cond);
        return v;
    };
    std::vector<double> mn, mx;
    inv.InviluppoValori(tipo, corlin::IE_StrutturaCA, usati.size(), valori, mn, mx);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i].VEd = i < mn.size() && i < mx.size() ? std::max(std::fabs(mn[i]), std::fabs(mx[i])) : 0.0;
    // Combination by combination, the force and the moments of the columns
    // at the node (the punching eccentricity factor): per node its force
    // and the two bendings of the column above and of the one below.
    constexpr std::size_t perNodo = 5;
    std::map<int, std::vector<double>> cache;
    auto azioni = [&](int cond) -> std::vector<double> {
        auto it = cache.find(cond);
        if (it != cache.end())
            return it->second;
        std::vector<double> v(usati.size() * perNodo, 0.0);
        auto stazione = [&](int asta, std::size_t st) -> corlin::TSollAsta {
            if (asta == 0)
                return {};
            const auto d = calcolo.GetDiagAsta(asta, cond, tipo, 0, nullptr, 1.0);
            return d[std::min(st, d.size() - 1)];
        };
        for (std::size_t i = 0; i < usati.size(); ++i) {
            const auto a = stazione(usati[i].Sopra, usati[i].StSopra);
            const auto b = stazione(usati[i].Sotto, usati[i].StSotto);
            double* o = v.data() + i * perNodo;
            o[0] = a[3] - b[3];
            o[1] = a[5]; // bending in the local x-z plane
            o[2] = a[7]; // bending in the local x-y plane
            o[3] = b[5];
            o[4] = b[7];
        }
        cache.emplace(cond, v);
        return v;
    };
    auto angolo = [&](int asta) { return asta == 0 ? 0.0 : in.Aste[static_cast<std::size_t>(asta)].Angolo; };
    const int nc = std::max(0, inv.getDatiInviluppi(tipo));
    for (int k = 1; k <= nc; ++k) {
        corlin::TDatiInviluppo def;
        inv.getDatiInviluppoCombSingola(tipo, k, def);
        std::vector<double> lo, hi;
        inv.InviluppoValoriUtente(def, corlin::IE_StrutturaCA, usati.size() * perNodo, azioni, lo, hi);
        if (lo.size() < usati.size() * perNodo || hi.size() < usati.size() * perNodo)
            continue;
        for (std::size_t i = 0; i < out.size() && i < usati.size(); ++i) {
            auto m = [&](std::size_t j) {
                return std::max(std::fabs(lo[i * perNodo + j]), std::fabs(hi[i * perNodo + j]));
            };
            const auto ms = MomentiPiantaPilastro(angolo(usati[i].Sopra), m(1), m(2));
            const auto mt = MomentiPiantaPilastro(angolo(usati[i].Sotto), m(3), m(4));
            TPilastroSuPiastra::TAzioniCombinazione az;
            az.N = m(0);
            az.MEx = ms[0] + mt[0];
            az.MEy = ms[1] + mt[1];
            out[i].Azioni.push_back(az);
        }
    }
    return out;
}


void ScriviCodiciPiastra(checkdata::TRecordCodiciErrorPia& rec, const std::vector<uint8_t>& codici, bool x)
{
    using C = checkdata::TRecordCodiciErrorPia;
    for (uint8_t c : codici) {
        C::Codice dove;
        switch (c) {
        case CodPiastra::Flessione: dove = x ? C::ByteVerSLU_X : C::ByteVerSLU_Y; break;
        case CodPiastra::ArmaturaMassima: dove = x ? C::ByteQuantArm_MaggPrescrNorm_X : C::ByteQuantArm_MaggPrescrNorm_Y; break;
        case CodPiastra::DiametroUtente: dove = x ? C::ByteFiProg_X_Magg_DefUtente : C::ByteFiProg_Y_Magg_DefUtente; break;
        case CodPiastra::FessRara: dove = x ? C::ByteVerSLE_Fess_RR_X : C::ByteVerSLE_Fess_RR_Y; break;
        case CodPiastra::FessFrequente: dove = x ? C::ByteVerSLE_Fess_FF_X : C::ByteVerSLE_Fess_FF_Y; break;
        case CodPiastra::FessQuasiPermanente: dove = x ? C::ByteVerSLE_Fess_QP_X : C::ByteVerSLE_Fess_QP_Y; break;
        case CodPiastra::TensRara: dove = x ? C::ByteVerSLE_TensEs_RR_X : C::ByteVerSLE_TensEs_RR_Y; break;
        case CodPiastra::TensFrequente: dove = x ? C::ByteVerSLE_TensEs_FF_X : C::ByteVerSLE_TensEs_FF_Y; break;
        case CodPiastra::TensQuasiPermanente: dove = x ? C::ByteVerSLE_TensEs_QP_X : C::ByteVerSLE_TensEs_QP_Y; break;
        case CodPiastra::Taglio: dove = C::ByteVerTaglio; break;
        case CodPiastra::FlessioneSld: dove = x ? C::ByteVerSLD_X : C::ByteVerSLD_YY; break;
        case CodPiastra::TaglioSld: dove = C::ByteVerTAGLIO_SLD; break;
        default: continue;
        }
        rec.SetCod(dove, c);
    }
}

void PiastraSingle(uint8_t* p, std::size_t off, double v)
{
    const float f = static_cast<float>(v);
    std::memcpy(p + off, &f, 4);
}

double RapportoPiastra(double res, double soll) { return soll > 0 ? std::min(1000.0, res / soll) : 1000.0; }

// The check values of the output: per direction the bending record (design
// and resisting moment, ratio), the service records (crack and stress, in
// the order X rare, frequent, quasi-permanent, then Y) and the shear
// record of the governing strip. A direction's records go with the bars of
// the same direction of the stored layout (ArmBl_X holds the bars along y,
// which carry the bending about x): the report prints them on one row.
// The bending and service records of one block's two layers: `flex` the
// 64-byte bending block, `sle` the 360-byte service block.
void ScriviFlessioneEsercizioPiastra(const TDatiInput_Pia& d, const TStratoPiastra& sx, const TStratoPiastra& sy,
                                     uint8_t* flex, uint8_t* sle)
{
    const TStratoPiastra* strati[2] = {&sy, &sx};
    for (std::size_t k = 0; k < 2; ++k) {
        uint8_t* f = flex + 32 * k;
        PiastraSingle(f, 0, strati[k]->MEd);
        PiastraSingle(f, 4, strati[k]->MRd);
        PiastraSingle(f, 16, RapportoPiastra(strati[k]->MRd, strati[k]->MEd));
        for (std::size_t c = 0; c < 3; ++c) {
            uint8_t* fe = sle + 32 * (3 * k + c);
            PiastraSingle(fe, 0, strati[k]->MEs[c]);
            PiastraSingle(fe, 8, d.WLim[c]);
            const double w = strati[k]->Wk[c];
            std::memcpy(fe + 16, &w, 8);
            PiastraSingle(fe, 24, d.WLim[c] > 0 ? RapportoPiastra(d.WLim[c], w) : 1000.0);
            uint8_t* t = sle + 192 + 28 * (3 * k + c);
            PiastraSingle(t, 0, strati[k]->MEs[c]);
            PiastraSingle(t, 4, d.SigmaCLim[c]);
            PiastraSingle(t, 8, strati[k]->SigmaC[c]);
            PiastraSingle(t, 12, d.SigmaCLim[c] > 0 ? RapportoPiastra(d.SigmaCLim[c], strati[k]->SigmaC[c]) : 1000.0);
            PiastraSingle(t, 16, d.SigmaSLim[c]);
            PiastraSingle(t, 20, strati[k]->SigmaS[c]);
            PiastraSingle(t, 24, d.SigmaSLim[c] > 0 ? RapportoPiastra(d.SigmaSLim[c], strati[k]->SigmaS[c]) : 1000.0);
        }
    }
}

// The damage-limit bending record of one block's two layers (64 bytes, in
// the order of the ultimate one): the moment, the resistance, their ratio.
void ScriviFlessioneSldPiastra(const TStratoPiastra& sx, const TStratoPiastra& sy, uint8_t* flex)
{
    const TStratoPiastra* strati[2] = {&sy, &sx};
    for (std::size_t k = 0; k < 2; ++k) {
        uint8_t* f = flex + 32 * k;
        PiastraSingle(f, 0, strati[k]->MEdSld);
        PiastraSingle(f, 4, strati[k]->MRd);
        PiastraSingle(f, 16, RapportoPiastra(strati[k]->MRd, strati[k]->MEdSld));
    }
}

// The shear record of a column's zone (52 bytes, as the plate's): the
// force, the concrete's resistance, with the plate's links where it falls
// short the strut and the legs, the resistance and the ratio.
void ScriviTaglioBloccoPiastra(const TTaglioBlocco& tb, const TArmaturaTaglioPiastra& st, uint8_t* t)
{
    PiastraSingle(t, 0, tb.VEd);
    PiastraSingle(t, 4, tb.VRdc);
    PiastraSingle(t, 24, tb.VRdc);
    if (tb.Staffe) {
        PiastraSingle(t, 8, st.VRcd);
        PiastraSingle(t, 16, st.VRsd);
        PiastraSingle(t, 48, st.CotTeta);
    }
    PiastraSingle(t, 20, tb.VRd);
    PiastraSingle(t, 44, tb.CoeffSic);
}

void ScriviValoriPiastra(const TDatiInput_Pia& d, const TEsitoPiastra& e, checkdata::TDatiOutput_Pia& out)
{
    ScriviFlessioneEsercizioPiastra(d, e.X, e.Y, out.DatiVerifiche.FlexSlu.data(), out.DatiVerifiche.SLE.data());
    out.MomentoFessurazione = static_cast<float>(MomentoFessurazionePiastra(d.h, d.Mat));
    const TStratoPiastra& g = RapportoPiastra(e.X.VRdc, e.X.VEd) <= RapportoPiastra(e.Y.VRdc, e.Y.VEd) ? e.X : e.Y;
    uint8_t* t = out.DatiVerifiche.Taglio.data();
    const auto& st = e.Staffe;
    PiastraSingle(t, 0, st.Necessaria ? std::max(e.X.VEd, e.Y.VEd) : g.VEd);
    PiastraSingle(t, 4, g.VRdc);  // VRd1: concrete alone
    PiastraSingle(t, 24, g.VRdc); // without shear bars
    if (st.Necessaria) {
        // With links: the strut, the legs, the lesser of the two.
        PiastraSingle(t, 8, st.VRcd);
        PiastraSingle(t, 16, st.VRsd);
        PiastraSingle(t, 20, st.VRd);
        PiastraSingle(t, 44, st.CoeffSic);
        PiastraSingle(t, 48, st.CotTeta);
        RegistraArmaturaTaglio(out.DatiArmPia.DatiArmTaglio.data(), st.Fi, st.st, st.sl, st.AswRichiesta, st.Asw,
                            std::floor(1.5 * std::min(e.X.d, e.Y.d)), std::floor(0.75 * std::min(e.X.d, e.Y.d)));
    } else {
        PiastraSingle(t, 20, g.VRdc); // VRd
        PiastraSingle(t, 44, RapportoPiastra(g.VRdc, g.VEd));
    }
    if (e.TaglioSld.Eseguita) {
        ScriviFlessioneSldPiastra(e.X, e.Y, out.DatiVerifiche.RisVer_SLD.data());
        uint8_t* ts = out.DatiVerifiche.Taglio_SLD.data();
        PiastraSingle(ts, 0, e.TaglioSld.VEd);
        PiastraSingle(ts, 4, std::min(e.X.VRdc, e.Y.VRdc));
        PiastraSingle(ts, 24, std::min(e.X.VRdc, e.Y.VRdc));
        if (st.Necessaria) {
            PiastraSingle(ts, 8, st.VRcd);
            PiastraSingle(ts, 16, st.VRsd);
            PiastraSingle(ts, 48, st.CotTeta);
        }
        PiastraSingle(ts, 20, e.TaglioSld.VRd);
        PiastraSingle(ts, 44, e.TaglioSld.CoeffSic);
    }
}

// Booleans after the 26 code bytes: which checks ran.
constexpr std::size_t PiastraEffFlex = 26, PiastraEffTens = 27, PiastraEffFess = 28, PiastraEffTaglio = 29,
                      PiastraEffCapSez = 30, PiastraEffSpessore = 31, PiastraEffSld = 32, PiastraEffTaglioSld = 33,
                      PiastraEffPunz = 34;

// The codes of a plate's outcome, either road, and the flags that its
// bending and shear checks ran.
template <class Esito>
void ScriviCodiciEsitoPiastra(checkdata::TRecordCodiciErrorPia& rec, const Esito& e)
{
    ScriviCodiciPiastra(rec, e.CodiciX, true);
    ScriviCodiciPiastra(rec, e.CodiciY, false);
    ScriviCodiciPiastra(rec, e.CodiciTaglio, true);
    rec.SetBoolean(PiastraEffFlex, true);
    rec.SetBoolean(PiastraEffTaglio, true);
}

// The ten governing combinations of the capacity conditions (44 bytes
// each: mx, my, mxy, mudx, mudy, m'udx, m'udy, the combination, the value,
// the bound, the safety factor).
void ScriviCapacitaPiastra(const TCapacitaPiastra& c, uint8_t* p)
{
    for (std::size_t k = 0; k < c.C.size(); ++k) {
        const auto& e = c.C[k];
        uint8_t* q = p + 44 * k;
        const double v[7] = {e.mx, e.my, e.mxy, e.mudx, e.mudy, e.mpudx, e.mpudy};
        for (std::size_t j = 0; j < 7; ++j)
            PiastraSingle(q, 4 * j, v[j]);
        const int32_t comb = e.Combinazione;
        std::memcpy(q + 28, &comb, 4);
        PiastraSingle(q, 32, e.Calcolato);
        PiastraSingle(q, 36, e.Confronto);
        PiastraSingle(q, 40, e.CoeffSic);
    }
}

// The output of a panel checked with the bars it has (VerificaPiastraSLU):
// the bending of both layers and the shear by the older rules, no service
// check, no design; both layers at the cover from the faces, as checked.
// The moment-capacity conditions as in the design. Whether it holds.
bool ScriviPiastraBarreDate(const TDatiInput_Pia& d, const nubrel::TFerriPiastra& ferri, const TCapacitaPiastra& cap,
                            bool capacita, checkdata::TDatiOutput_Pia& out)
{
    TBarreDatePiastra b;
    b.FiX = ferri.FiX;
    b.FiY = ferri.FiY;
    b.PassoX = ferri.PassoX;
    b.PassoY = ferri.PassoY;
    const TEsitoPiastraBarreDate e = VerificaPiastraSLU(d, b);
    checkdata::TRecordCodiciErrorPia pia, sec;
    ScriviCodiciEsitoPiastra(pia, e);
    ScriviCapacitaPiastra(cap, out.RecordVerCapPortante_Pia.data());
    if (capacita) {
        pia.SetBoolean(PiastraEffCapSez, true);
        if (!cap.Verificata)
            pia.SetCod(checkdata::TRecordCodiciErrorPia::ByteControlloFlessioni, CodPiastra::Capacita);
    }
    std::memcpy(out.RecordCodiciErrorPia.data(), pia.data(), 35);
    std::memcpy(out.RecordCodiciError_BlSec.data(), sec.data(), 35);
    // The bending records (their ratios those of the check, which takes no
    // hardening), the service moments left at 0.
    ScriviFlessioneEsercizioPiastra(d, e.X, e.Y, out.DatiVerifiche.FlexSlu.data(), out.DatiVerifiche.SLE.data());
    PiastraSingle(out.DatiVerifiche.FlexSlu.data(), 16, e.CoeffSicY);
    PiastraSingle(out.DatiVerifiche.FlexSlu.data(), 32 + 16, e.CoeffSicX);
    uint8_t* t = out.DatiVerifiche.Taglio.data();
    PiastraSingle(t, 0, e.Taglio.VSd);
    PiastraSingle(t, 4, e.Taglio.VRd1);
    PiastraSingle(t, 8, e.Taglio.VRd2);
    PiastraSingle(t, 12, e.Taglio.VRd3);
    PiastraSingle(t, 16, e.Taglio.Vwd);
    PiastraSingle(t, 20, e.Taglio.VRd);
    PiastraSingle(t, 24, e.Taglio.VRd1);
    PiastraSingle(t, 44, e.Taglio.CoeffSic);
    auto strato = [&](const TStratoPiastra& s) {
        checkdata::T_Arm_Prog a;
        a.Ro_AP = static_cast<float>(s.Barre.Area / (100 * d.h));
        a.FiTond = static_cast<uint8_t>(s.Barre.Fi);
        a.Interax_AP = static_cast<float>(s.Barre.Passo);
        a.Copr_Sup = a.Copr_Inf = static_cast<float>(d.Copriferro);
        a.NumTondEstr_ProMod = a.NumTondIntr_ProMod =
            s.Barre.Passo > 0 ? static_cast<float>(std::floor(100 / s.Barre.Passo)) : 0.0f;
        return a;
    };
    strato(e.Y).Scrivi(out.DatiArmPia.Arm_Prog_BloccoP.data() + checkdata::T_Arm_Prog::OffArmBl_X);
    strato(e.X).Scrivi(out.DatiArmPia.Arm_Prog_BloccoP.data() + checkdata::T_Arm_Prog::OffArmBl_YY);
    out.DistArm_ProGraficiz = static_cast<float>(d.Copriferro + std::max(b.FiX, b.FiY) / 20.0);
    return e.Verificata();
}

} // namespace

void RegistraArmaturaTaglio(uint8_t* a, int fi, double sTrasv, double sLong, double richiesta, double disposta,
                            double maxTrasv, double maxLong)
{
    namespace A = checkdata::ArmTaglioPia;
    a[A::Direzione] = 0;
    a[A::FiTon] = static_cast<uint8_t>(std::clamp(fi, 0, 255));
    const int32_t NumBracciProMod = sTrasv > 0 ? static_cast<int32_t>(std::lround(100 / sTrasv)) + 1 : 0;
    const int32_t NumBracciStaffeProConcio = sLong > 0 ? static_cast<int32_t>(std::lround(100 / sLong)) : 0;
    const int32_t NumTotBracciProVol = NumBracciProMod * NumBracciStaffeProConcio;
    std::memcpy(a + A::NumBracciProMod, &NumBracciProMod, 4);
    std::memcpy(a + A::NumBracciStaffeProConcio, &NumBracciStaffeProConcio, 4);
    std::memcpy(a + A::NumTotBracciProVol, &NumTotBracciProVol, 4);
    PiastraSingle(a, A::DistMaxStaffeTrasv, maxTrasv);
    PiastraSingle(a, A::DistMaxStaffeLong, maxLong);
    PiastraSingle(a, A::DistBracciStaffeTrasv_Prog, sTrasv);
    PiastraSingle(a, A::DistBracciStaffeLong_Prog, sLong);
    PiastraSingle(a, A::AStaffStrettNec, richiesta);
    PiastraSingle(a, A::AStaffDisp, disposta);
}

std::vector<TNodoPilastriPiastra> NodiPilastriPiastra(const corlin::TSefInput& in, int gruppo)
{
    std::vector<TNodoPilastriPiastra> out;
    if (gruppo < 0 || static_cast<std::size_t>(gruppo) >= in.Piastre.size())
        return out;
    const auto& pg = in.Piastre[static_cast<std::size_t>(gruppo)];
    std::vector<char> nodoPiastra(in.Nodi.size(), 0);
    for (int e = 1; e <= pg.NumElementi && e < static_cast<int>(pg.Elementi.size()); ++e) {
        const auto& el = pg.Elementi[static_cast<std::size_t>(e)];
        for (int k = 0; k < el.NumVertici(); ++k) {
            const auto nd = static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)]);
            if (nd < nodoPiastra.size())
                nodoPiastra[nd] = 1;
        }
    }
    std::map<std::size_t, TNodoPilastriPiastra> nodi;
    std::vector<char> trave(in.Nodi.size(), 0);
    for (int a = 1; a <= in.NumAste && a < static_cast<int>(in.Aste.size()); ++a) {
        const auto& s = in.Aste[static_cast<std::size_t>(a)];
        const auto ni = static_cast<std::size_t>(s.NodoI), nj = static_cast<std::size_t>(s.NodoJ);
        if (ni >= in.Nodi.size() || nj >= in.Nodi.size() || ni == nj)
            continue;
        if (!s.Pilastro) {
            if (s.Truss)
                continue;
            const auto& p = in.Nodi[ni];
            const auto& q = in.Nodi[nj];
            if (std::fabs(q.Z - p.Z) < std::hypot(q.X - p.X, q.Y - p.Y))
                trave[ni] = trave[nj] = 1;
            continue;
        }
        const std::size_t basso = in.Nodi[ni].Z <= in.Nodi[nj].Z ? ni : nj;
        const std::size_t alto = basso == ni ? nj : ni;
        // One end on the plate, the other off it.
        const bool sopra = nodoPiastra[basso] && !nodoPiastra[alto];
        const bool sotto = nodoPiastra[alto] && !nodoPiastra[basso];
        if (!sopra && !sotto)
            continue;
        auto& n = nodi[sopra ? basso : alto];
        n.Nodo = sopra ? basso : alto;
        n.Colonne.push_back({a, sopra});
    }
    for (auto& [nodo, n] : nodi)
        if (!trave[nodo]) {
            n.Plinto = in.Nodi[nodo].Plinto != 0;
            out.push_back(std::move(n));
        }
    return out;
}

std::vector<TPuntoPiastra> PuntiLettiPiastra(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                                             corlin::TPreparaDatiInviluppo& inv, int piano, int num, int tipoVerifica,
                                             bool soloCentri)
{
    const nubrel::TSol sol = m.SolaiPlatee.getMaglia(num, piano);
    const int gruppo = sol.IndiceSef[0];
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    if (!in || gruppo <= 0 || gruppo > in->NumPiastre)
        throw vantor::EMovra("La platea " + std::to_string(num) + " non ha mesh di calcolo");
    const auto tipo = static_cast<corlin::TTipoVerifica>(tipoVerifica);
    TDatiInput_Pia d;
    d.Pilastri = PilastriSuPiastra(m, calcolo, inv, *in, gruppo, tipo, m.SolaiPlatee.getPoligono3D(num, piano));
    std::vector<TPuntoPiastra> r;
    (void)InviluppoPiastraCombinazioni(calcolo, inv, *in, gruppo, tipo, d, soloCentri, &r);
    return r;
}

std::vector<TPilastroSuPiastra> PilastriLettiPiastra(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                                                     corlin::TPreparaDatiInviluppo& inv, int piano, int num,
                                                     int tipoVerifica)
{
    const nubrel::TSol sol = m.SolaiPlatee.getMaglia(num, piano);
    const int gruppo = sol.IndiceSef[0];
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    if (!in || gruppo <= 0 || gruppo > in->NumPiastre)
        throw vantor::EMovra("La platea " + std::to_string(num) + " non ha mesh di calcolo");
    return PilastriSuPiastra(m, calcolo, inv, *in, gruppo, static_cast<corlin::TTipoVerifica>(tipoVerifica),
                             m.SolaiPlatee.getPoligono3D(num, piano));
}

void RegolaPunzonamentoPiastra(TDatiInput_Pia& d, vantor::TNormativa normativa, double fctk, double fctm)
{
    d.PunzonamentoTensioni = normativa == vantor::TNormativa::Norm2;
    d.TauPunzonamento = 0;
    if (!d.PunzonamentoTensioni)
        return;
    const double f = fctk > 0 ? fctk : 0.7 * fctm;
    d.TauPunzonamento = f > 0 && d.Mat.GammaC > 0 ? f / d.Mat.GammaC : 0.0;
}

void ResistenzeFragiliPiastra(const nubrel::TInputMovra& m, int nCls, int nSta, TDatiInput_Pia& d)
{
    d.Mat.fcdFragile = 0;
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::Cls, nCls)) {
        const auto cls = ClsValutazione(m, nCls);
        d.Mat.GammaC = std::max(d.Mat.GammaC, GammaCFragile);
        if (cls.fck > 0)
            d.Mat.fcdFragile = FcdMeccanismoFragile(cls);
    }
    if (MaterialeFragileEsistente(m, vantor2::TTipoMateriale::AcciaioArmature, nSta)) {
        const auto sta = AcciaioValutazione(m, nSta);
        if (sta.fyk > 0)
            d.fywd = ResistenzaMeccanismoFragile(sta.fyk, sta.GammaS, GammaSFragile);
    }
}

int AcciaioPiastraPiano(const checkdata::TPreferenzeVerifiche& p, int piano)
{
    const int n = p.Piano[std::clamp(piano, 0, 51)].b[prefs::piano::Pla_CA_Lon_Mat];
    return n >= 1 && n <= vantor2::NumMaterialiPerTipo ? n : 1;
}

bool TrascuraPrescrMinArmPiastra(const vantor2::TEditorMaterialiDialog& materiali,
                                 const checkdata::TPreferenzeVerifiche& p, int piano, int numCls)
{
    return materiali.CAEsistente(numCls, {AcciaioPiastraPiano(p, piano)});
}

bool VerificatorePlateeCA(std::vector<uint8_t>& record, TRisorseVerifica& r)
{
    auto p = std::make_unique<checkdata::TPLatea>();
    if (record.size() != sizeof(checkdata::TPLatea))
        throw vantor::ERangeError("record della platea di dimensione errata");
    std::memcpy(p->data(), record.data(), record.size());
    if (p->Get<uint8_t>(checkdata::TPLatea::Mater) == checkdata::MatLegno)
        return VerificatorePlateeXlam(record, r);
    if (p->Get<uint8_t>(checkdata::TPLatea::Mater) != checkdata::MatCA)
        throw ENonVerificabile("verifica non ancora disponibile per le piastre in questo materiale");
    // A concrete raft is left out with the assessment's concrete members.
    if (CAEsclusoDallaValutazione(r))
        throw ENonRichiesta("Platee in cemento armato escluse dalle preferenze della valutazione sismica");
    if (r.InviluppoBase != corlin::TV_SLV && r.InviluppoBase != corlin::TV_SLD && r.InviluppoBase != corlin::TV_SLC)
        throw vantor::EMovra("Verifica alle tensioni ammissibili delle platee non disponibile");
    const auto& m = r.Modello;
    const int piano = p->Get<uint8_t>(checkdata::TPLatea::Piano);
    const int num = p->Get<int32_t>(checkdata::TPLatea::NumPla);
    const nubrel::TSol sol = m.SolaiPlatee.getMaglia(num, piano);
    const int gruppo = sol.IndiceSef[0];
    auto& calcolo = r.Calcolo();
    const corlin::TSefInput* in = calcolo.GetPSefInput();
    if (!in)
        throw vantor::EMovra("Risultati del calcolo non presenti: eseguire il calcolo della struttura");
    p->AzzeraRisultatiVerifiche();
    if (gruppo <= 0 || gruppo > in->NumPiastre || gruppo >= static_cast<int>(in->Piastre.size())) {
        // A panel the solver never meshed has no results to check.
        p->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, checkdata::EV_KO);
        std::memcpy(record.data(), p->data(), record.size());
        throw vantor::EMovra("La platea " + std::to_string(num) + " non ha mesh di calcolo: " +
                             MessaggioCodicePiastra(CodPiastra::SenzaMesh));
    }

    // Materials: the panel's concrete, the raft steel of the storey's
    // preferences (material 1 when none is set); an existing one under
    // assessment as its tests' mean over FC gives it.
    TDatiInput_Pia d;
    if (sol.NumMateriale < 1 || sol.NumMateriale > vantor2::NumMaterialiPerTipo)
        throw vantor::EMovra("La platea " + std::to_string(num) + " non ha un calcestruzzo valido");
    const auto cls = ClsValutazione(m, sol.NumMateriale);
    auto& pref = checkdata::PreferenzeVerifiche();
    const auto& pp = pref.Piano[std::clamp(piano, 0, 51)];
    const int nAcc = AcciaioPiastraPiano(pref, piano);
    const auto acc = AcciaioValutazione(m, nAcc);
    if (!(cls.fck > 0) || !(cls.fcd > 0) || !(acc.fyk > 0) || !(acc.GammaS > 0))
        throw vantor::EMovra("Resistenze dei materiali della platea " + std::to_string(num) + " non valide");
    d.Mat.fck = cls.fck;
    d.Mat.fcd = cls.fcd;
    d.Mat.fctm = cls.fctm;
    d.Mat.Ecm = cls.Ec;
    d.Mat.GammaC = cls.GammaMc > 0 ? cls.GammaMc : 1.5;
    if (cls.epsCu > 0)
        d.Mat.EpsCu = cls.epsCu / 1000;
    d.Mat.fyk = acc.fyk;
    d.Mat.fyd = acc.fyd();
    if (acc.Es > 0)
        d.Mat.Es = acc.Es;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    if (dg.Materiali.CoeffOmogeneizzazione > 0)
        d.Mat.coeffOmo = dg.Materiali.CoeffOmogeneizzazione;
    d.NormeStoriche = NormeStorichePiastra(dg.Codici.Normativa);
    d.B_Normativa = dg.Codici.Normativa;
    d.SpessoreMinimoStaffe =
        dg.Codici.Normativa == vantor::TNormativa::Norm0 || dg.Codici.Normativa == vantor::TNormativa::Eurocodici;
    d.h = p->Get<float>(checkdata::TPLatea::Spess);
    if (!(d.h > 0))
        d.h = sol.Spessore;
    const bool fondazione = sol.PlateaFondazione != 0 || sol.SuTerreno != 0;
    d.Amplificazione = fondazione ? 1.0 : 1.3;
    // A foundation raft kept elastic when the preferences ask for it: its
    // bars must not yield under the design moments.
    d.BProgElasticoFondSup = fondazione && pref.Slu.PlateaCA.ProgFondSupCampoElas;
    if (d.BProgElasticoFondSup && dg.Codici.Normativa == vantor::TNormativa::DM2008)
        d.RapportoMinimoFaccia = 0.002;
    d.BTrascuraPrescrMinArm = TrascuraPrescrMinArmPiastra(m.EditorMateriali, pref, piano, sol.NumMateriale);
    d.Copriferro = checkdata::CopriferroPiastraModello(dg, fondazione);
    if (pp.b[prefs::piano::Pla_CA_Lon_Fi_Min] >= 6)
        d.FiTonMin = pp.b[prefs::piano::Pla_CA_Lon_Fi_Min];
    if (pp.b[prefs::piano::Pla_CA_Lon_Fi_Max] >= d.FiTonMin)
        d.FiTonMax = pp.b[prefs::piano::Pla_CA_Lon_Fi_Max];
    d.FiTonMax = std::max(d.FiTonMax, d.FiTonMin);
    d.BEstendiFimax = pref.EstensMaxDiam;
    if (pp.b[prefs::piano::Pla_CA_Lon_Int_Min] > 0)
        d.InteraxMinUtente = pp.b[prefs::piano::Pla_CA_Lon_Int_Min];
    if (pp.b[prefs::piano::Pla_CA_Lon_Int_Max] >= d.InteraxMinUtente)
        d.InteraxMaxUtente = pp.b[prefs::piano::Pla_CA_Lon_Int_Max];
    d.InteraxMaxUtente = std::max(d.InteraxMaxUtente, d.InteraxMinUtente);
    // Links of shear and punching: the storey's least leg diameter (8 mm
    // when none is set), up to two steps more, of the link steel (the bars'
    // steel when none is set).
    if (pp.b[prefs::piano::Pla_CA_Sta_Fi_Min] >= 6)
        d.FiStaffeMin = pp.b[prefs::piano::Pla_CA_Sta_Fi_Min];
    d.FiStaffeMax = d.FiStaffeMin + 4;
    int nSta = pp.b[prefs::piano::Pla_CA_Sta_Mat];
    if (nSta < 1 || nSta > vantor2::NumMaterialiPerTipo)
        nSta = nAcc;
    const auto sta = AcciaioValutazione(m, nSta);
    if (pref.Slu.PlateaCA.CotTetaMin > 0)
        d.Cot_Teta_Min = pref.Slu.PlateaCA.CotTetaMin;
    if (pref.Slu.PlateaCA.CotTetaMax > 0)
        d.Cot_Teta_Max = pref.Slu.PlateaCA.CotTetaMax;
    d.fywd = sta.fyk > 0 && sta.GammaS > 0 ? sta.fyd() : d.Mat.fyd;
    d.fywk = sta.fyk > 0 && sta.GammaS > 0 ? sta.fyk : d.Mat.fyk;
    ResistenzeFragiliPiastra(m, sol.NumMateriale, sta.fyk > 0 && sta.GammaS > 0 ? nSta : nAcc, d);
    // After the brittle strengths: its punching stress takes their γc.
    RegolaPunzonamentoPiastra(d, dg.Codici.Normativa, cls.fctk005, cls.fctm);
    // Service limits: the preferences' coefficients, else the usual
    // 0.60·fck (rare), 0.45·fck (quasi-permanent) and 0.80·fyk (rare).
    const checkdata::TPreferenzeVerificheSleTraveCond* sle[3] = {&pref.Sle.PlateeCA.Rara, &pref.Sle.PlateeCA.Freq,
                                                                  &pref.Sle.PlateeCA.Perm};
    const double cC[3] = {0.60, 0, 0.45}, cS[3] = {0.80, 0, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        if (sle[k]->TensioniEse) {
            d.SigmaCLim[k] = (sle[k]->CoefTensLimCLS > 0 ? sle[k]->CoefTensLimCLS : cC[k]) * d.Mat.fck;
            d.SigmaSLim[k] = (sle[k]->CoefTensLimACC > 0 ? sle[k]->CoefTensLimACC : cS[k]) * d.Mat.fyk;
        }
        if (sle[k]->Fessurazione && sle[k]->AmpiezzaMax > 0)
            d.WLim[k] = sle[k]->AmpiezzaMax;
    }

    // Results, combination by combination.
    const bool media = pref.Slu.PlateaCA.MediaSollecitazioni;
    auto& inv = r.Inviluppo();
    const auto tipo = static_cast<corlin::TTipoVerifica>(r.InviluppoBase);
    const auto contorno3D = m.SolaiPlatee.getPoligono3D(num, piano);
    d.Pilastri = PilastriSuPiastra(m, calcolo, inv, *in, gruppo, tipo, contorno3D);
    // The outline clips the columns' control perimeters (the model's plates
    // have no openings).
    for (const auto& v : contorno3D)
        d.Pol_Plat.push_back({v.X, v.Y});
    // A flat plate (its outline within 10 cm in height) of a new design is
    // checked by blocks: the zone round each column gets its own bars.
    {
        double z0 = std::numeric_limits<double>::max(), z1 = -z0;
        for (const auto& v : contorno3D) {
            z0 = std::min<double>(z0, v.Z);
            z1 = std::max<double>(z1, v.Z);
        }
        d.PerBlocchi = !contorno3D.empty() && z1 - z0 <= 10 &&
                       dg.Codici.TipoIntervento == nubrel::TTipoCalcoloIndicatore::Progetto;
    }
    const auto invSlu = InviluppoPiastraCombinazioni(calcolo, inv, *in, gruppo, tipo, d, media);
    d.Slu = invSlu.Punti();
    // Without a combination of the limit state nothing would be checked:
    // the raft must not pass on the least bars alone.
    if (d.Slu.empty())
        throw vantor::EMovra("La platea " + std::to_string(num) +
                             " non ha risultati nelle combinazioni dello stato limite: eseguire il calcolo della struttura");
    const corlin::TTipoVerifica tipiSle[3] = {corlin::TV_SLE_Rara, corlin::TV_SLE_Frequente,
                                              corlin::TV_SLE_QuasiPermanente};
    if (tipo == corlin::TV_SLV)
        for (std::size_t k = 0; k < 3; ++k)
            if (d.SigmaCLim[k] > 0 || d.SigmaSLim[k] > 0 || d.WLim[k] > 0)
                d.Sle[k] = InviluppoPiastraCombinazioni(calcolo, inv, *in, gruppo, tipiSle[k], d, media).Punti();
    // The resistance at the damage limit state, when the preferences ask
    // for it (NTC 2018 §7.3.6.1).
    if (tipo == corlin::TV_SLV && pref.Sld.EseguiResistenza)
        d.ArrayCarichi_LasPia_SLD = InviluppoPiastraCombinazioni(calcolo, inv, *in, gruppo, corlin::TV_SLD, d, media).Punti();

    // An existing building under assessment checks the bars its panel has
    // (nothing designed); else the bars are designed and checked.
    checkdata::TDatiOutput_Pia out;
    bool esitoPiastra = true;
    if (dg.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto && sol.Ferri.Presenti()) {
        esitoPiastra = ScriviPiastraBarreDate(d, sol.Ferri, invSlu.Capacita, pref.Slu.PlateaCA.EsegueVerSezPor, out);
    } else {
        const TEsitoPiastra e = VerificaPiastra(d);

        // The plate output: codes, bars, the flags of what ran.
        checkdata::TRecordCodiciErrorPia pia, sec;
        ScriviCodiciEsitoPiastra(pia, e);
        bool tens = false, fess = false;
        for (std::size_t k = 0; k < 3; ++k) {
            tens = tens || (!d.Sle[k].empty() && (d.SigmaCLim[k] > 0 || d.SigmaSLim[k] > 0));
            fess = fess || (!d.Sle[k].empty() && d.WLim[k] > 0);
        }
        pia.SetBoolean(PiastraEffTens, tens);
        pia.SetBoolean(PiastraEffSpessore, true);
        pia.SetBoolean(PiastraEffSld, e.FlessioneSldEseguita);
        pia.SetBoolean(PiastraEffTaglioSld, e.TaglioSld.Eseguita);
        // The moment-capacity conditions: the record always, the check and its
        // code when the preferences ask for it.
        ScriviCapacitaPiastra(invSlu.Capacita, out.RecordVerCapPortante_Pia.data());
        if (pref.Slu.PlateaCA.EsegueVerSezPor) {
            pia.SetBoolean(PiastraEffCapSez, true);
            if (!invSlu.Capacita.Verificata)
                pia.SetCod(checkdata::TRecordCodiciErrorPia::ByteControlloFlessioni, CodPiastra::Capacita);
        }
        if (!e.CodiciSpessore.empty())
            pia.SetCod(checkdata::TRecordCodiciErrorPia::ByteControlloSpessorePia, e.CodiciSpessore.front());
        PiastraSingle(out.DatiVerifiche.DatiControlloSpessore.data(), 0, e.SpessoreMinimo);
        PiastraSingle(out.DatiVerifiche.DatiControlloSpessore.data(), 4, d.h);
        out.DatiVerifiche.DatiControlloSpessore.data()[8] = e.CodiciSpessore.empty() ? 1 : 0;
        pia.SetBoolean(PiastraEffFess, fess);
        if (!e.CodiciPunzonamento.empty())
            sec.SetCod(checkdata::TRecordCodiciErrorPia::Byte_Ver_Punz, CodPiastra::Punzonamento);
        sec.SetBoolean(PiastraEffPunz, !d.Pilastri.empty());
        // The zones of the check by blocks: their codes, and the checks they ran.
        if (!e.Blocchi.empty()) {
            for (const auto& bl : e.Blocchi) {
                ScriviCodiciPiastra(sec, bl.CodiciX, true);
                ScriviCodiciPiastra(sec, bl.CodiciY, false);
                // A zone without a result of its own: the mesh is too coarse
                // to tell its moments (it keeps the plate's bars).
                if (bl.NumPunti == 0)
                    sec.SetCod(checkdata::TRecordCodiciErrorPia::ByteQuantArm_MaggPrescrNorm_X, CodPiastra::SenzaMesh);
            }
            sec.SetBoolean(PiastraEffFlex, true);
            sec.SetBoolean(PiastraEffSld, e.FlessioneSldEseguita);
            // Each zone's shear on its own bars, with its own links where its
            // concrete falls short.
            sec.SetBoolean(PiastraEffTaglio, true);
            sec.SetBoolean(PiastraEffTaglioSld, e.TaglioSld.Eseguita);
            for (const auto& bl : e.Blocchi)
                ScriviCodiciPiastra(sec, bl.CodiciTaglio, true);
            sec.SetBoolean(PiastraEffTens, tens);
            sec.SetBoolean(PiastraEffFess, fess);
        }
        std::memcpy(out.RecordCodiciErrorPia.data(), pia.data(), 35);
        std::memcpy(out.RecordCodiciError_BlSec.data(), sec.data(), 35);
        // The outer layer (bars along y) at cover c from both faces, the inner
        // one (along x) inside it.
        auto strato = [&](const TStratoPiastra& s, float copr) {
            checkdata::T_Arm_Prog a;
            a.Ro_AP = static_cast<float>(s.Barre.Area / (100 * d.h));
            a.FiTond = static_cast<uint8_t>(s.Barre.Fi);
            a.Interax_AP = static_cast<float>(s.Barre.Passo);
            a.Copr_Sup = a.Copr_Inf = copr;
            a.NumTondEstr_ProMod = a.NumTondIntr_ProMod =
                s.Barre.Passo > 0 ? static_cast<float>(std::floor(100 / s.Barre.Passo)) : 0.0f;
            return a;
        };
        const float c = static_cast<float>(d.Copriferro);
        strato(e.Y, c).Scrivi(out.DatiArmPia.Arm_Prog_BloccoP.data() + checkdata::T_Arm_Prog::OffArmBl_X);
        strato(e.X, c + e.Y.Barre.Fi / 10.0f)
            .Scrivi(out.DatiArmPia.Arm_Prog_BloccoP.data() + checkdata::T_Arm_Prog::OffArmBl_YY);
        out.DistArm_ProGraficiz = c + std::max(e.X.Barre.Fi, e.Y.Barre.Fi) / 20.0f;
        ScriviValoriPiastra(d, e, out);
        // One secondary block per column standing on the plate, in column
        // order: its punching check with the perimeter that governs (stresses
        // and their ratio stay one pair), the plate's bars, no punching links.
        std::vector<double> rapportiPunz;
        for (std::size_t k = 0; k < e.Punzonamento.size(); ++k) {
            const TPunzonamento& pz = e.Punzonamento[k];
            const TArmaturaPunzonamento& az = e.ArmaturePunzonamento.at(k);
            // The resistance at the control perimeter: with the links when the
            // column has them.
            const double vRd1 = az.Necessaria ? az.vRdcs : pz.vRdc;
            const double r1 = RapportoPiastra(vRd1, pz.vEd), r0 = RapportoPiastra(pz.vRdMax, pz.vEd0);
            const bool facce = r0 < r1;
            checkdata::T_DATI_Ver_BlokSec b;
            b.data()[0] = static_cast<uint8_t>(std::min<std::size_t>(k + 1, 255));
            if (!pz.Eseguita) {
                // A column on a plinth: not checked for punching.
                PiastraSingle(b.data(), 596, 0.1);
                PiastraSingle(b.data(), 600, 10);
                PiastraSingle(b.data(), 604, 100);
                rapportiPunz.push_back(100);
            } else if (pz.Tensioni) {
                // The older rule records the force and the resistance.
                PiastraSingle(b.data(), 596, pz.VEd);
                PiastraSingle(b.data(), 600, pz.Resistenza);
                PiastraSingle(b.data(), 604, RapportoPiastra(pz.Resistenza, pz.VEd));
                rapportiPunz.push_back(static_cast<float>(RapportoPiastra(pz.Resistenza, pz.VEd)));
            } else {
                PiastraSingle(b.data(), 596, facce ? pz.vEd0 : pz.vEd);
                PiastraSingle(b.data(), 600, facce ? pz.vRdMax : vRd1);
                PiastraSingle(b.data(), 604, std::min(r0, r1));
                rapportiPunz.push_back(static_cast<float>(std::min(r0, r1)));
            }
            if (k < e.Blocchi.size()) {
                // The zone's own bars and their bending and service records.
                const TBloccoPiastra& bl = e.Blocchi[k];
                ScriviFlessioneEsercizioPiastra(d, bl.X, bl.Y, b.data() + 4, b.data() + 120);
                ScriviTaglioBloccoPiastra(TaglioBloccoPiastra(bl.X, bl.Y, bl.Staffe, false), bl.Staffe, b.data() + 68);
                if (e.TaglioSld.Eseguita) {
                    ScriviFlessioneSldPiastra(bl.X, bl.Y, b.data() + 480);
                    ScriviTaglioBloccoPiastra(TaglioBloccoPiastra(bl.X, bl.Y, bl.Staffe, true), bl.Staffe, b.data() + 544);
                }
                checkdata::T_APBl arm;
                strato(bl.Y, c).Scrivi(arm.data() + checkdata::T_Arm_Prog::OffArmBl_X);
                strato(bl.X, c + bl.Y.Barre.Fi / 10.0f).Scrivi(arm.data() + checkdata::T_Arm_Prog::OffArmBl_YY);
                out.DatiArmPia.Arm_Prog_BlocchiSec.push_back(arm);
            } else {
                out.DatiArmPia.Arm_Prog_BlocchiSec.push_back(out.DatiArmPia.Arm_Prog_BloccoP);
            }
            // The zone's outline, so that the bar generator lays its bars
            // where the check counted them.
            {
                checkdata::T_APBl_Pol pol;
                for (const auto& v : ContornoBloccoPiastra(d, k))
                    pol.Pol.push_back({static_cast<float>(v[0]), static_cast<float>(v[1])});
                if (pol.Pol.size() > checkdata::T_APBl_Pol::MaxSpigoli)
                    pol.Pol.clear();
                if (!pol.Pol.empty())
                    pol.Punto = pol.Pol.front();
                pol.Scrivi(out.DatiArmPia.Arm_Prog_BlocchiSec.back().data());
            }
            out.DatiVerifiche.Vett_Ver_BlokSec.push_back(b);
            // The zone's links: its shear grid and its column's punching legs
            // (radial spacing across, tangential along) as one grid; the areas
            // per square metre, of one perimeter of legs with punching alone.
            checkdata::TDatiArmTaglio a;
            TArmaturaTaglioPiastra tz;
            if (k < e.Blocchi.size())
                tz = e.Blocchi[k].Staffe;
            const TStaffeZonaPiastra z = StaffeZonaPiastra(tz, az);
            if (z.Fi > 0) {
                const TStratoPiastra& sx = k < e.Blocchi.size() ? e.Blocchi[k].X : e.X;
                const TStratoPiastra& sy = k < e.Blocchi.size() ? e.Blocchi[k].Y : e.Y;
                const double dm = std::min(sx.d, sy.d);
                const bool punz = az.Necessaria && az.Fi > 0, taglio = tz.Necessaria && tz.Fi > 0;
                RegistraArmaturaTaglio(a.data(), z.Fi, z.Trasv, z.Long, z.Richiesta, z.Disposta,
                                       std::floor((punz ? 0.75 : 1.5) * dm), std::floor((taglio ? 0.75 : 1.5) * dm));
            }
            out.DatiArmPia.Arm_T_Punz_BlocciSec.push_back(a);
            // The punching legs run out to their last perimeter, which lies
            // beyond the zone (at DistanzaZonaPilastro from the column) when
            // the concrete alone holds only far out: the bar generator lays
            // the zone's grid that much further.
            const bool gambe = az.Necessaria && az.Fi > 0 && az.sr > 0 && az.st > 0;
            out.StaffeOltreZona.push_back(
                gambe ? static_cast<float>(std::max(0.0, az.RaggioUltimo - DistanzaZonaPilastro(d))) : 0.0f);
            // Where the links stop and how many perimeters they take, for
            // the report's punching rows.
            out.PerimetriZona.push_back(gambe ? checkdata::TPerimetriPunzonamentoZona{static_cast<float>(az.Rout),
                                                                                    az.NumPerimetri}
                                              : checkdata::TPerimetriPunzonamentoZona{});
        }
        out.BPres_Bl_Sec = !e.Punzonamento.empty();
        // The governing zone, counted from 0.
        if (!e.Blocchi.empty() && !out.DatiVerifiche.Vett_Ver_BlokSec.empty()) {
            const std::size_t g =
                std::min(RiassumiBlocchiSecondari(d, e, rapportiPunz), out.DatiVerifiche.Vett_Ver_BlokSec.size() - 1);
            out.DatiVerifiche.Ver_BlokSec = out.DatiVerifiche.Vett_Ver_BlokSec[g];
            out.DatiVerifiche.Ver_BlokSec.data()[0] = static_cast<uint8_t>(std::min<std::size_t>(g, 255));
        }
        esitoPiastra = e.Verificata();
    }

    // The soil under a foundation raft, with the ultimate combinations of
    // the foundation sets.
    bool terreno = true;
    if (r.InviluppoBase == corlin::TV_SLV)
        terreno = VerificaTerrenoPlatea(*p, sol, piano, num, gruppo, d.h, r);
    const bool esito = esitoPiastra && terreno;
    const std::size_t blocco = r.InviluppoBase == corlin::TV_SLC   ? checkdata::TPLatea::Slc
                               : r.InviluppoBase == corlin::TV_SLD ? checkdata::TPLatea::Sld
                                                                   : checkdata::TPLatea::Slu;
    p->SetRisultati(blocco, true, -1);
    p->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, esito ? checkdata::EV_OK : checkdata::EV_KO);
    std::memcpy(record.data(), p->data(), record.size());
    // The output goes to the end of the shared file when the record is
    // written back, in record order: its place does not depend on the
    // number of threads.
    r.RinviaInOrdine([&record, blocco, out = std::move(out)]() {
        const int64_t pos = checkdata::AccodaRisultatiPlatea(checkdata::MatCA, out);
        auto q = std::make_unique<checkdata::TPLatea>();
        std::memcpy(q->data(), record.data(), record.size());
        q->SetRisultati(blocco, true, pos);
        std::memcpy(record.data(), q->data(), record.size());
    });
    return esito;
}

void VisualizzaErroriPlatea(const std::vector<uint8_t>& record, TGiornaleVerifiche& g)
{
    if (record.size() != sizeof(checkdata::TPLatea))
        return;
    auto p = std::make_unique<checkdata::TPLatea>();
    std::memcpy(p->data(), record.data(), record.size());
    if (p->Get<uint8_t>(checkdata::TPLatea::Mater) != checkdata::MatCA)
        return;
    VisualizzaErroriTerrenoPlatea(*p, g);
    for (std::size_t blocco : {checkdata::TPLatea::Slu, checkdata::TPLatea::Slc, checkdata::TPLatea::Sld}) {
        const int64_t pos = p->NumPosRisultati(blocco);
        if (!p->Eseguita(blocco) || pos < 0)
            continue;
        checkdata::TDatiOutput_Pia out;
        checkdata::LeggiRisultatiPlatea(checkdata::MatCA, out, pos);
        // The codes in their record order, each with its direction.
        using C = checkdata::TRecordCodiciErrorPia;
        const uint8_t* pia = out.RecordCodiciErrorPia.data();
        for (int k = 0; k <= C::Byte_Ver_Punz; ++k) {
            const uint8_t cod = pia[k];
            if (cod == 0)
                continue;
            const bool x = k >= C::ByteVerSLU_X && k <= C::ByteVerSLE_TensEs_QP_X;
            const bool y = k >= C::ByteVerSLU_Y && k <= C::ByteVerSLE_TensEs_QP_Y;
            const std::string testo = MessaggioCodicePiastra(cod);
            if (!testo.empty())
                g.VisualizzaErrore(testo + (x ? " (armatura in direzione x)" : y ? " (armatura in direzione y)" : ""),
                                   ColoreGiornaleErrore);
        }
        // The zones round the columns: their codes, then punching.
        const uint8_t* sec = out.RecordCodiciError_BlSec.data();
        for (int k = 0; k < C::Byte_Ver_Punz; ++k) {
            const uint8_t cod = sec[k];
            if (cod == 0)
                continue;
            const bool x = k >= C::ByteVerSLU_X && k <= C::ByteVerSLE_TensEs_QP_X;
            const bool y = k >= C::ByteVerSLU_Y && k <= C::ByteVerSLE_TensEs_QP_Y;
            const std::string testo = MessaggioCodicePiastra(cod);
            if (!testo.empty())
                g.VisualizzaErrore(testo + (cod == CodPiastra::SenzaMesh ? " (zona attorno a un pilastro senza risultati)"
                                            : x ? " (zona dei pilastri, armatura in direzione x)"
                                            : y ? " (zona dei pilastri, armatura in direzione y)"
                                                : " (zona dei pilastri)"),
                                   cod == CodPiastra::SenzaMesh ? ColoreGiornaleAvviso : ColoreGiornaleErrore);
        }
        if (sec[C::Byte_Ver_Punz] != 0)
            g.VisualizzaErrore(MessaggioCodicePiastra(CodPiastra::Punzonamento), ColoreGiornaleErrore);
    }
}

} // namespace checks

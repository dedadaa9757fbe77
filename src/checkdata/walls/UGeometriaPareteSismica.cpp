/*
 * Builds the elevation of one seismic wall from the pieces listed in its check record.
 * GeneraGeometriaPareteSismica drives the work: it fixes a frame along the first piece, projects
 * the piece outlines into it, splits the height into levels, then adds openings, section cuts and
 * whatever frames the wall. The frame `rif` is shared by the later conversions to elevation
 * points, so it has to be complete before levels, openings or neighbours are handled. The other
 * functions are lookups on the model: members, plates and walls by fixed line and storey, and
 * crossings of columns and flank walls with the wall's line. Pieces are numbered from 1 in the
 * level lists, while the outline vector starts at 0.
 */
#include "checkdata/walls/UGeometriaPareteSismica.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checkdata/preparation/UGeometriaFili.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Poligoni.h"
#include "platform/vantor/Ucombinapoligoni.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

void OrdinaArrayS(std::vector<float>& v) { std::sort(v.begin(), v.end()); }

// Walks every member of the model without stopping at a match, so a later member overwrites an
// earlier one; leaving the loop early would return the first instead.
int AstaTraNodi(const nubrel::TInputMovra& m, int f1, int s1, int f2, int s2, bool soloOrizzontali)
{
    // IdentitaNodo takes the storey before the fixed line, the reverse of this function's own
    // parameters, so the arguments change places here.
    const int32_t a = nubrel::IdentitaNodo(m, s1, f1), b = nubrel::IdentitaNodo(m, s2, f2);
    int trovata = 0;
    const int n = m.GestioneAste.getNumElemsGlob();
    for (int g = 1; g <= n; ++g) {
        int piano = 0, num = 0;
        nubrel::TAstaMovra asta;
        m.GestioneAste.getAstaGlob(g, piano, num, asta);
        if (nubrel::AstaOrizzontale(asta.TipoAsta) != soloOrizzontali)
            continue;
        // Only vertical members reach this test; it uses the storey and the number within the
        // storey that getAstaGlob has just filled in.
        if (!soloOrizzontali && m.ePilHZero(piano, num))
            continue;
        const int32_t i = nubrel::IdentitaNodo(m, asta.Piano1, asta.Filo1);
        const int32_t f = nubrel::IdentitaNodo(m, asta.Piano2, asta.Filo2);
        if ((i == a && f == b) || (i == b && f == a))
            trovata = g;
    }
    return trovata;
}

namespace {

int NumPianiParete(const nubrel::TInputMovra& m) { return m.DatiGenModello.StrutturaDatiGenerali.NumPiani; }

bool EsisteNodo(const nubrel::TInputMovra& m, int piano, int filo)
{
    // Storey 0 counts as existing, while nodes are numbered from 1. The storey range is tested
    // first because numElementi is then asked for that storey.
    return piano >= 0 && piano <= nubrel::MaxPiani && filo >= 1 && filo <= m.GestioneNodi.numElementi(piano);
}

// The rigid floor a node of a fixed line is tied to: its storey, or -1 when
// the model's floors are not rigid or the node stays out of the floor (the
// foundation, a node restrained in the floor's plane, no node there), as
// the finite-element preparation ties them.
int AggancioNodo(const nubrel::TInputMovra& m, int piano, int filo)
{
    // EsisteNodo is part of this guard because getNodo below reads the node directly.
    if (m.DatiGenModello.StrutturaDatiGenerali.Opzioni.ImpalcatiRigidi == 0 || piano < 1 || piano > NumPianiParete(m) ||
        !EsisteNodo(m, piano, filo))
        return -1;
    const uint16_t v = m.GestioneNodi.getNodo(piano, filo).Vincoli;
    // One of the three bits is enough to free the node: Vincoli 33 gives 33 & 35 = 33 and returns
    // -1, while Vincoli 4 gives 4 & 35 = 0 and the node stays tied to its storey.
    return (v & (1 | 2 | 32)) != 0 ? -1 : piano;
}

// A load element on the line that brings a floor or a cantilever onto it.
bool CaricoSuLinea(const nubrel::TInputMovra& m, int f1, int f2, int piano)
{
    const int n = m.Carichi.getNumCaricoFF(f1, f2, piano);
    if (n <= 0)
        return false;
    // An element whose spans and overhangs are all zero gives false, so its mere presence on the
    // line does not count as a floor.
    const auto c = m.Carichi.getCarico(n, piano);
    return c.LuceDx > 0 || c.LuceSx > 0 || c.LatoDx.Sporto1 > 0 || c.LatoDx.Sporto2 > 0 || c.LatoSx.Sporto1 > 0 ||
           c.LatoSx.Sporto2 > 0;
}

// Depth of a section type (the height of its outline), 0 without a type.
double AltezzaTipologia(const nubrel::TInputMovra& m, int tipo, bool& cls)
{
    // Reset before the first return, so the caller never keeps the flag of an earlier section
    // type.
    cls = false;
    if (tipo < 1 || tipo > m.EditorTipologie.numTipologie())
        return 0;
    const auto& s = m.EditorTipologie.Tipologia(tipo);
    cls = s.TipoMateriale == 0;
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    const auto anelli = vantor2::VerticiSezione(s);
    // The depth comes from the first ring alone. The material flag is already set here, so a
    // concrete type without an outline returns 0 with `cls` true.
    if (anelli.empty() || anelli[0].empty())
        return 0;
    vantor::Libreriag::ingombroPol(anelli[0], xmin, xmax, ymin, ymax);
    return ymax - ymin;
}

// One piece of the wall: its wall record and where it stands.
struct TPezzo {
    nubrel::TMur Muro;
    // Glob is the number in the whole model; Num is the number within storey Piano. The model
    // calls below want one or the other.
    int Glob = 0, Piano = 0, Num = 0;
    vantor::TVetPoint3DS Contorno3D; // start-bottom, end-bottom, end-top, start-top
};

// The piece of entry `i` (1-based) of the record's element list.
TPezzo LeggiPezzo(const nubrel::TInputMovra& m, const TParete& p, int i)
{
    const int n = p.Elem.Conta();
    if (i < 1 || i > n)
        vantor::LanciaRangeError(i, 1, n);
    TPezzo z;
    // The record's list is read at `i` itself, not at `i - 1`, in step with the 1-based piece
    // numbers.
    z.Glob = p.Elem.Id[static_cast<std::size_t>(i)].Glob;
    // This call also fills Piano and Num, which the outline lookup on the next line needs, so the
    // two cannot be swapped.
    z.Muro = m.Muri.getMuroGlob(z.Glob, z.Piano, z.Num);
    z.Contorno3D = m.Muri.getPoligono3D(z.Num, z.Piano);
    return z;
}

// The distinct entries of a level's piece list, in order.
std::vector<int32_t> Distinti(const std::vector<int32_t>& v)
{
    // The first occurrence keeps its place: {3, 1, 3} becomes {3, 1}.
    std::vector<int32_t> r;
    for (const int32_t e : v)
        if (std::find(r.begin(), r.end(), e) == r.end())
            r.push_back(e);
    return r;
}

vantor::TVetPointS InElevazione(const vantor::TVetPoint3DS& p, const TRiferimentoPareteSismica& rif)
{
    vantor::TVetPointS r;
    for (const auto& q : p)
        r.push_back(PuntoInElevazione(q.X, q.Y, q.Z, rif));
    return r;
}

// The wall's line extended far beyond both ends, for the crossings.
void Prolunga(float& x1, float& y1, float& x2, float& y2) { vantor::Libreriag::prolungaSegmento(x1, y1, x2, y2, 1000, 1000); }

// Appends to `punti` without clearing it, so callers can gather the crossings of several outlines
// in one list; they empty it themselves beforehand.
void AggiungiIntersezioni(const vantor::TVetPointS& anello, float x1, float y1, float x2, float y2,
                          vantor::TVetPointS& punti)
{
    const vantor::TpoligonoS pol = PoligonoDaPunti(anello);
    int n = 0;
    vantor::TPointArrayS pts{};
    vantor::Poligoni::Inter_RettaPoligono(x1, y1, x2, y2, pol.N, pol.P, n, pts, false);
    for (int k = 0; k < n; ++k)
        punti.push_back(pts[static_cast<std::size_t>(k)]);
}

} // namespace

void MaglieSuLinea(const nubrel::TInputMovra& m, int f1, int f2, std::vector<int32_t>& lista, int piano)
{
    // Emptied before the guard, so a missing node leaves an empty list and not the previous
    // result.
    lista.clear();
    if (!EsisteNodo(m, piano, f1) || !EsisteNodo(m, piano, f2))
        return;
    const float z1 = m.GestioneNodi.getNodo(piano, f1).Z, z2 = m.GestioneNodi.getNodo(piano, f2).Z;
    const auto& coll = m.SolaiPlatee;
    // All storeys are searched, because a panel is matched by the level of its vertices and not by
    // the storey it is stored under.
    for (int s = 0; s <= nubrel::MaxPiani; ++s)
        for (int n = 1; n <= coll.numElementi(s); ++n) {
            std::vector<int> fili;
            const auto pol = coll.getPoligono3D(n, s, &fili);
            bool su1 = false, su2 = false;
            for (std::size_t k = 0; k < pol.size() && k < fili.size(); ++k) {
                // Each vertex is compared with the level of the node on its own line, so a sloping
                // panel still matches. The two hits may be on vertices that are not adjacent.
                su1 = su1 || (fili[k] == f1 && std::abs(pol[k].Z - z1) <= 1);
                su2 = su2 || (fili[k] == f2 && std::abs(pol[k].Z - z2) <= 1);
            }
            if (su1 && su2)
                lista.push_back(coll.getIdGlobale(s, n));
        }
}

int MuroTraFili(const nubrel::TInputMovra& m, int f1, int f2, int piano)
{
    if (piano < 0 || piano > nubrel::MaxPiani)
        return 0;
    int trovato = 0;
    for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
        const auto& w = m.Muri.Elem(piano, n);
        // eMuroHZero takes the number first and the storey second, the reverse of Elem and
        // getIdGlobale; both are integers, so a swap would compile unnoticed.
        if (((w.Filo1 == f1 && w.Filo2 == f2) || (w.Filo1 == f2 && w.Filo2 == f1)) && !m.Muri.eMuroHZero(n, piano))
            trovato = m.Muri.getIdGlobale(piano, n);
    }
    return trovato;
}

void PuntiPilastroSuLineaParete(const nubrel::TInputMovra& m, int filo, int piano, float x1, float y1, float x2,
                                float y2, vantor::TVetPointS& punti, bool& cls)
{
    punti.clear();
    cls = false;
    // The coordinates are passed by value, so extending the line leaves the caller's wall ends as
    // they were.
    Prolunga(x1, y1, x2, y2);
    if (filo < 1 || filo > m.FiliFissi.numFili() || piano < 0 || piano > nubrel::MaxPiani)
        return;
    const auto pil = m.Pilastri.getPilastro(filo, piano);
    if (pil.Sezione <= 0 || pil.Sezione > m.EditorTipologie.numTipologie())
        return;
    const auto& s = m.EditorTipologie.Tipologia(pil.Sezione);
    cls = s.TipoMateriale == 0;
    // A ring of fewer than 3 points encloses nothing and is passed over. The crossings of all the
    // other rings end up in the same list.
    for (const auto& anello : ContornoPilastro(m, s, filo, piano))
        if (anello.size() >= 3)
            AggiungiIntersezioni(anello, x1, y1, x2, y2, punti);
}

void PuntiMuriSuLineaParete(const nubrel::TInputMovra& m, int piano, int filo, float x1, float y1, float x2,
                            float y2, const std::vector<int32_t>& pezzi, vantor::TVetPointS& punti)
{
    punti.clear();
    Prolunga(x1, y1, x2, y2);
    std::vector<int32_t> muri;
    nubrel::MuriConvergentiNodo(m, piano, filo, muri, false);
    for (const int32_t g : muri) {
        // Without this test the wall's own pieces, which also meet at this node, would be taken
        // for flank walls.
        if (std::find(pezzi.begin(), pezzi.end(), g) != pezzi.end())
            continue;
        int s = 0, n = 0;
        const auto w = m.Muri.getMuroGlob(g, s, n);
        if (w.TipoMateriale != 0)
            continue;
        // The axis runs between the bottom vertices of its two ends.
        const auto c = m.Muri.getPoligono3D(n, s);
        const vantor::TPointS a{c[0].X, c[0].Y}, b{c[1].X, c[1].Y};
        vantor::TPointS a1, b1, a2, b2;
        // The axis is shifted by half the thickness to each side: a 30 cm wall gives two lines at
        // +15 and -15, the long sides of a footprint 30 cm wide.
        vantor::Matematica::EqDist(a, b, w.Spessore / 2, a1, b1);
        vantor::Matematica::EqDist(a, b, -w.Spessore / 2, a2, b2);
        // The order a1, b1, b2, a2 goes round the rectangle; a1, b1, a2, b2 would make its sides
        // cross.
        AggiungiIntersezioni({a1, b1, b2, a2}, x1, y1, x2, y2, punti);
    }
}

void GeneraGeometriaPareteSismica(const nubrel::TInputMovra& m, const TParete& p, TDatiPareteSismica& d)
{
    d = TDatiPareteSismica{};
    const int N = p.Elem.Conta();
    if (N < 1)
        throw vantor::ERangeError("la parete non ha elementi");
    // `pezzi` keeps the order of the record, and the level logic below compares neighbours in it.
    // `globali` holds the same pieces by global number, to recognise the wall's own panels among
    // its neighbours.
    std::vector<TPezzo> pezzi;
    std::vector<int32_t> globali;
    for (int i = 1; i <= N; ++i) {
        pezzi.push_back(LeggiPezzo(m, p, i));
        globali.push_back(pezzi.back().Glob);
    }
    const auto& pz = [&](int i) -> const TPezzo& { return vantor::AtDa(pezzi, 1, i); };

    // The frame: local x along the first piece from its first end, z up.
    TRiferimentoPareteSismica rif;
    {
        const auto& w = pezzi.front().Muro;
        // atan2 keeps the direction from first to second end: a piece running towards negative X
        // gets an angle of 180 degrees, not 0, so local x still grows from its first end.
        rif.Angolo = std::atan2(static_cast<double>(w.Y2) - w.Y1, static_cast<double>(w.X2) - w.X1);
    }
    const double cs = std::cos(rif.Angolo), sn = std::sin(rif.Angolo);

    // Piece outlines in the wall's plane and their offsets across it.
    std::vector<TPezzoPareteSismica> contorni(pezzi.size());
    // The largest double marks that no outline has been seen yet; it is tested after the loop.
    double minU = std::numeric_limits<double>::max(), minV = minU;
    for (std::size_t i = 0; i < pezzi.size(); ++i) {
        const auto& z = pezzi[i];
        // A piece without height keeps an empty outline in its slot, so `contorni` and `pezzi`
        // stay aligned by index.
        if (m.Muri.eMuroHZero(z.Num, z.Piano))
            continue;
        if (z.Contorno3D.size() > 1001)
            vantor::LanciaRangeError(static_cast<long long>(z.Contorno3D.size()), 0, 1001);
        for (const auto& q : z.Contorno3D) {
            // Projection on the wall's direction. For a wall along Y (angle 90 degrees) the point
            // (300, 500) gives u = 500, and the offset formula below gives -300.
            const double u = q.X * cs + q.Y * sn;
            contorni[i].Contorno.push_back({static_cast<float>(u), q.Z});
            minU = std::min(minU, u);
            minV = std::min<double>(minV, q.Z);
        }
        const auto& q0 = z.Contorno3D.front();
        // The offset is measured at the first outline point alone, which stands for the whole
        // piece.
        contorni[i].Offset = static_cast<float>(-q0.X * sn + q0.Y * cs);
    }
    // With no outline at all the origin falls back to zero, or the sentinel would end up in the
    // frame.
    if (minU == std::numeric_limits<double>::max())
        minU = minV = 0;
    rif.MinU = minU;
    rif.MinV = minV;
    // The shift needs the minimum over all the pieces, hence a second pass. `rif` carries the same
    // two values to the later conversions.
    for (auto& c : contorni)
        for (auto& q : c.Contorno)
            q = {static_cast<float>(q.X - minU), static_cast<float>(q.Y - minV)};
    // The extent of a piece's outline along u and v (false for no outline).
    const auto estremi = [&](std::size_t i, float& umin, float& umax, float& vmin, float& vmax) {
        // The index here starts at 0, unlike that of `pz`; callers holding a piece number subtract
        // 1.
        const auto& c = contorni[i].Contorno;
        if (c.empty())
            return false;
        vantor::Libreriag::ingombroPol(c, umin, umax, vmin, vmax);
        return true;
    };
    const auto estremiV = [&](std::size_t i, float& vmin, float& vmax) {
        float u0 = 0, u1 = 0;
        return estremi(i, u0, u1, vmin, vmax);
    };

    // Level boundaries: a change of thickness or offset starts a level at
    // the bottom of a piece; a floor tying the top of a piece ends one.
    std::vector<float> confini;
    {
        // lo starts above hi, so when no piece has an outline the test lo <= hi fails and no
        // boundary is set.
        float lo = std::numeric_limits<float>::max(), hi = -lo;
        for (std::size_t i = 0; i < contorni.size(); ++i) {
            float a = 0, b = 0;
            if (estremiV(i, a, b))
                lo = std::min(lo, a), hi = std::max(hi, b);
        }
        if (lo <= hi)
            confini = {lo, hi};
    }
    const int nPiani = NumPianiParete(m);
    for (int i = 1; i <= N; ++i) {
        const auto& z = pz(i);
        const int s = z.Piano, f1 = z.Muro.Filo1, f2 = z.Muro.Filo2;
        const std::size_t k = static_cast<std::size_t>(i - 1);
        bool basso = false, alto = false;
        if (i >= 2) {
            const std::size_t h = k - 1;
            // Thickness is compared exactly, the offset through confrS. The comparison is with the
            // preceding entry of the record, whatever its height in the wall.
            basso = z.Muro.Spessore != pezzi[h].Muro.Spessore ||
                    vantor::Matematica::confrS(contorni[k].Offset, contorni[h].Offset, 1) != 0;
        }
        if (!basso) {
            // Floors, plates and load elements are looked for on both sides of the line (0 and 1);
            // one on either side is enough.
            alto = m.SolaiMaglie.getNumMagliaFF(f1, f2, s, 0) > 0 || m.SolaiMaglie.getNumMagliaFF(f1, f2, s, 1) > 0 ||
                   m.SolaiPlatee.getNumMagliaFF(f1, f2, s, 0) > 0 || m.SolaiPlatee.getNumMagliaFF(f1, f2, s, 1) > 0 ||
                   CaricoSuLinea(m, f1, f2, s);
        }
        const int ag1 = AggancioNodo(m, s, f1), ag2 = AggancioNodo(m, s, f2);
        // Both ends must be tied to a rigid floor. One free end cancels the break at the bottom as
        // well as the one at the top.
        if (ag1 == -1 || ag2 == -1)
            basso = alto = false;
        if (alto && s < nPiani && ag1 == ag2) {
            // The same floor carries on above: no break here.
            int sopra = s + 1;
            while (sopra < nPiani && AggancioNodo(m, sopra, f1) == -1 && AggancioNodo(m, sopra, f2) == -1)
                ++sopra;
            if (AggancioNodo(m, sopra, f1) == ag1 && AggancioNodo(m, sopra, f2) == ag2)
                alto = false;
        }
        float vmin = 0, vmax = 0;
        if (!estremiV(k, vmin, vmax))
            continue;
        if (basso)
            confini.push_back(vmin);
        if (alto)
            confini.push_back(vmax);
    }
    // The boundaries were added in piece order after the two extremes, so they are sorted before
    // being paired into levels.
    OrdinaArrayS(confini);
    d.Liv = LivelliDaConfini(confini);

    // A wall of one piece is one level.
    if (N == 1)
        while (d.Liv.size() > 1)
            UnisciLivelloPrecedente(d.Liv, 1);

    // Runs once the list of levels is final. The loops below take the entries of VetElem as
    // 1-based piece numbers, which may repeat.
    ContenutoLivelli(d.Liv, contorni, p.Luce);

    // Openings: each piece's holes cut by the level's band, by their extent.
    for (auto& l : d.Liv) {
        // The band goes 100 cm past both ends, so it trims openings only at the level's bottom and
        // top: with Luce 400 it spans -100 to 500.
        const float u0 = -100, u1 = p.Luce + 100, v0 = l.Quota, v1 = l.Quota + l.Altezza;
        const vantor::TVetPoligonoS fascia = {PoligonoDaPunti({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}})};
        // A piece listed twice (two parts in the band) has its holes once.
        for (const int32_t e : Distinti(l.VetElem)) {
            const auto& z = pz(e);
            const auto& w = z.Muro;
            const double lung = std::hypot(static_cast<double>(w.X2) - w.X1, static_cast<double>(w.Y2) - w.Y1);
            // Written as a negation so that a NaN length is skipped too; the length is a divisor
            // just below.
            if (!(lung > 0))
                continue;
            const double cx = (w.X2 - w.X1) / lung, cy = (w.Y2 - w.Y1) / lung;
            for (auto foro : m.Muri.getForiIntContorno(z.Num, z.Piano)) {
                std::reverse(foro.begin(), foro.end());
                vantor::TVetPointS el;
                // Hole points are local to the piece: X runs along the wall from its first end and
                // Y upwards from Z1. They become model coordinates before entering the elevation.
                for (const auto& q : foro)
                    el.push_back(PuntoInElevazione(w.X1 + q.X * cx, w.Y1 + q.X * cy, w.Z1 + q.Y, rif));
                const auto r = CombinaSenzaErrori({PoligonoDaPunti(el)}, fascia, vantor::Ucombinapoligoni::OpIntersezione);
                // The hole lies outside this level's band; another level may still pick it up.
                if (r.empty())
                    continue;
                float umin = 0, umax = 0, vmin = 0, vmax = 0;
                vantor::Libreriag::ingombroPol(r[0].N, r[0].P, umin, umax, vmin, vmax);
                // An opening is stored as its bounding rectangle, with heights counted from the
                // level's bottom. For a level starting at 300, a hole from 250 to 400 is cut to
                // 300-400 and stored at height 0 with depth 100.
                l.Fori.push_back({{umin, vmin - l.Quota}, umax - umin, vmax - vmin});
            }
        }
    }

    // Section-cut reference points.
    const bool riduzione = m.DatiGenModello.StrutturaDatiGenerali.Opzioni.TaglioPareti != 0;
    for (auto& l : d.Liv) {
        double r = 0;
        if (riduzione && l.VetElem.size() == 1) {
            const auto& z = pz(1);
            const int s = z.Piano, f1 = z.Muro.Filo1, f2 = z.Muro.Filo2;
            // A beam the editor split: its shallowest piece, as the mesh
            // cuts the wall.
            if (const int t = m.Travi.getNumTraveFF(f1, f2, s); t > 0) {
                std::vector<int> sezioni;
                for (int pezzo : m.AsteDellaTrave(s, t))
                    sezioni.push_back(m.GestioneAste.getAsta1(s, pezzo).Sezione);
                if (sezioni.empty())
                    sezioni.push_back(m.Travi.getTrave(t, s).Sezione);
                // A negative start means no piece measured yet, so the first depth is taken as it
                // is, even when it is 0.
                double minima = -1;
                for (int z : sezioni) {
                    bool cls = false;
                    const double h = AltezzaTipologia(m, z, cls);
                    minima = minima < 0 ? h : std::min(minima, h);
                }
                // The largest demand wins: beam pieces 50 and 40 deep give 40 + 5 = 45, and a
                // plate 30 thick on the same line (35) leaves it at 45.
                r = std::max(minima + 5, r);
            }
            for (const int lato : {0, 1}) {
                const int n = m.SolaiPlatee.getNumMagliaFF(f1, f2, s, lato);
                if (n > 0)
                    r = std::max<double>(m.SolaiPlatee.getSpessore(n, s) + 5, r);
            }
        }
        // The cuts are centred on the axis of the level's wall, not on the
        // parallel line through the model origin: the resultant moments are
        // taken about their middle point.
        auto rifLivello = rif;
        // Only the copy gets this axis. Changing `rif` itself would carry one level's axis into
        // the next level and into the conversions further down.
        if (!l.VetElem.empty())
            rifLivello.Asse = vantor::AtDa(contorni, 1, l.VetElem.front()).Offset;
        GeneraRiferimentiLivello(l, p.Luce, p.Sismica, r, rifLivello);
    }

    AscisseETraslazioni(d.Liv, contorni);
    // The code below calls front() and back() on the levels, which is undefined on an empty
    // vector.
    if (d.Liv.empty())
        return;

    const auto eUnPezzo = [&](int g) { return std::find(globali.begin(), globali.end(), g) != globali.end(); };
    // Takes the result of MuroTraFili as it comes: 0 means no wall, and a piece of the wall itself
    // is not its own neighbour.
    const auto muroCls = [&](int g, TArrayPolElem& out) {
        if (g <= 0 || eUnPezzo(g))
            return;
        int s = 0, n = 0;
        const auto w = m.Muri.getMuroGlob(g, s, n);
        if (w.TipoMateriale == 0)
            out.push_back(InElevazione(m.Muri.getPoligono3D(n, s), rif));
    };
    // Concrete walls standing on the top of the wall (past storeys whose
    // columns have no height) and under its foot.
    for (const int32_t e : Distinti(d.Liv.back().VetElem)) {
        const auto& z = pz(e);
        if (z.Piano >= nPiani)
            continue;
        int s = z.Piano + 1;
        // Both columns must lack height for the storey to be passed over. The search stops at the
        // last storey, which is then tried whatever its columns are.
        while (s < nPiani && m.Pilastri.eHZero(z.Muro.Filo1, s) && m.Pilastri.eHZero(z.Muro.Filo2, s))
            ++s;
        muroCls(MuroTraFili(m, z.Muro.Filo1, z.Muro.Filo2, s), d.ParT);
    }
    for (const int32_t e : Distinti(d.Liv.front().VetElem)) {
        const auto& z = pz(e);
        if (z.Piano > 1)
            muroCls(MuroTraFili(m, z.Muro.Filo1, z.Muro.Filo2, z.Piano - 1), d.ParP);
    }

    // End columns and flank walls at both ends of every piece.
    for (const auto& z : pezzi) {
        const auto& c = z.Contorno3D;
        // The corners c[0] to c[3] are read by position below, so an outline with fewer points
        // cannot be used.
        if (c.size() < 4)
            continue;
        const float xa = c[0].X, ya = c[0].Y, xb = c[1].X, yb = c[1].Y;
        // Pairs the fixed line of each end with its bottom and top corner, following the corner
        // order given in TPezzo.
        const struct {
            int filo;
            vantor::TPoint3DS basso, alto;
        } estremi[2] = {{z.Muro.Filo1, c[0], c[3]}, {z.Muro.Filo2, c[1], c[2]}};
        for (const auto& es : estremi) {
            vantor::TVetPointS punti;
            bool cls = false;
            PuntiPilastroSuLineaParete(m, es.filo, z.Piano, xa, ya, xb, yb, punti, cls);
            AggiungiElementoEstremo(d, true, cls, es.basso.Z, es.alto.Z, es.basso.X, es.basso.Y, punti, p.Luce, rif);
        }
        for (const auto& es : estremi) {
            vantor::TVetPointS punti;
            // The whole list of own pieces is passed, not just this one, so panels above or below
            // on the same line are left out as well.
            PuntiMuriSuLineaParete(m, z.Piano, es.filo, xa, ya, xb, yb, globali, punti);
            AggiungiElementoEstremo(d, false, true, es.basso.Z, es.alto.Z, es.basso.X, es.basso.Y, punti, p.Luce, rif);
        }
    }

    // Beams and slabs at the foot (the storey below) and at the top.
    const auto traviSuLinea = [&](const TLivelloPareteSismica& l, bool piede, TArrayPolElem& pol,
                                  std::vector<bool>& flag) {
        for (const int32_t e : Distinti(l.VetElem)) {
            const auto& z = pz(e);
            // At the foot the supporting beam or slab belongs to the storey below the piece, at
            // the top to the piece's own storey.
            const int s = piede ? z.Piano - 1 : z.Piano, f1 = z.Muro.Filo1, f2 = z.Muro.Filo2;
            if (s < 0 || !EsisteNodo(m, s, f1) || !EsisteNodo(m, s, f2))
                continue;
            double r = 0;
            bool cls = false;
            const int a = AstaTraNodi(m, f1, s, f2, s, true);
            if (a > 0)
                r = AltezzaTipologia(m, m.GestioneAste.getAstaGlob(a).Sezione, cls);
            std::vector<int32_t> maglie;
            MaglieSuLinea(m, f1, f2, maglie, s);
            for (const int32_t g : maglie) {
                int ps = 0, pn = 0;
                const auto t = m.SolaiPlatee.getMagliaGlob(g, ps, pn).Spessore;
                // The deeper element stands for both: a beam 50 deep with a plate 60 thick gives
                // 60 and sets the concrete flag, while with a plate of 40 the beam keeps its depth
                // and its own material.
                if (t > r)
                    r = t, cls = true;
            }
            float umin = 0, umax = 0, v0 = 0, v1 = 0;
            // Nothing is drawn when neither beam nor plate was found, or when the piece has no
            // outline to give the horizontal extent.
            if (!(r > 0) || !estremi(static_cast<std::size_t>(e - 1), umin, umax, v0, v1))
                continue;
            const auto n1 = m.GestioneNodi.getNodo(s, f1), n2 = m.GestioneNodi.getNodo(s, f2);
            auto e1 = PuntoInElevazione(n1.X, n1.Y, n1.Z, rif), e2 = PuntoInElevazione(n2.X, n2.Y, n2.Z, rif);
            if (e1.X > e2.X)
                std::swap(e1, e2); // the level of each node at its own end
            const auto rr = static_cast<float>(r);
            // The outline hangs down from the node levels: with both nodes at 300 and a depth of
            // 40 it runs from 300 to 260. Nodes at different levels give a sloping strip.
            pol.push_back({{umin, e1.Y}, {umax, e2.Y}, {umax, e2.Y - rr}, {umin, e1.Y - rr}});
            // Pushed together with the outline, so flag and polygon share the same index.
            flag.push_back(cls);
        }
    };
    traviSuLinea(d.Liv.front(), true, d.TraP, d.TraPMatCa);
    traviSuLinea(d.Liv.back(), false, d.TraT, d.TraTMatCa);
}

} // namespace checkdata

// The 3D scene of the check-results viewer: the model's members, walls,
// rafts, floors, vaults, plinths and structural nodes, each with the pick
// identifier of its check element and the colour of its value, as the
// result plot's panel draws them; and the element under a point of the
// picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/generation/URecordTamponamento.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/Panel3d.h"
#include "platform/nubrel/Carichi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Consolidamento.h"
#include "platform/vantor2/Tipologie.h"

namespace checks {

namespace {

using corlin::TPunto3;

// The member's ends moved in by the cuts; false when nothing (1 cm) is
// left between them.
bool TagliaAstaVisVer(TPunto3& a, TPunto3& b, double t1, double t2)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1], dz = b[2] - a[2];
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    t1 = std::isfinite(t1) ? std::max(t1, 0.0) : 0.0;
    t2 = std::isfinite(t2) ? std::max(t2, 0.0) : 0.0;
    if (!(l > 0) || t1 + t2 > l - 1.0)
        return t1 + t2 == 0 && l > 0;
    const TPunto3 e{dx / l, dy / l, dz / l};
    for (std::size_t k = 0; k < 3; ++k) {
        a[k] += e[k] * t1;
        b[k] -= e[k] * t2;
    }
    return true;
}

// The section's axes of a member from a to b, as the 3D panel sweeps its
// solid members: a beam's the horizontal normal to its axis and the
// vertical in the section's plane, a vertical column's (bottom to top) the
// plan's x and y, turned about the axis by `angolo` (degrees). A column
// standing out of plumb keeps its section level, the plan's axes turned,
// so that its ends lie flush with the storeys it joins.
void AssiSezioneVisVer(const TPunto3& a, const TPunto3& b, bool colonna, double angolo, TPunto3& s, TPunto3& t)
{
    if (!colonna || (a[0] == b[0] && a[1] == b[1])) {
        if (corlin::AssiSezioneAsta(a, b, angolo, s, t))
            return;
    }
    const double r = (std::isfinite(angolo) ? angolo : 0.0) * 3.14159265358979323846 / 180;
    const double ca = std::cos(r), sa = std::sin(r);
    s = {ca, sa, 0};
    t = {-sa, ca, 0};
}

uint32_t ArgbVisVer(vantor::TColor c, uint8_t alfa = 0xFF)
{
    const uint32_t r = static_cast<uint32_t>(c) & 0xFF, g = (static_cast<uint32_t>(c) >> 8) & 0xFF,
                   b = (static_cast<uint32_t>(c) >> 16) & 0xFF;
    return (static_cast<uint32_t>(alfa) << 24) | (r << 16) | (g << 8) | b;
}

// A node of the model: nodes 1 to the fixed-line count sit on the lines.
bool PuntoNodoVisVer(const nubrel::TInputMovra& m, int piano, int nodo, TPunto3& p)
{
    if (piano < 0 || piano > nubrel::MaxPiani || nodo < 1)
        return false;
    if (nodo <= m.GestioneNodi.numElementi(piano)) {
        const auto n = m.GestioneNodi.getNodo(piano, nodo);
        p = {n.X, n.Y, n.Z};
        return true;
    }
    if (nodo <= m.FiliFissi.numFili()) {
        const auto f = m.FiliFissi.getFilo(nodo);
        p = {f.X, f.Y, m.DatiGenModello.getQuotaPiano(piano)};
        return true;
    }
    return false;
}

// The piles of a cap as the plinth check lays them for its type (the
// viewer and the sheets agree with the check's own layout); none when the
// type cannot be laid out (the check says why).
std::vector<checks::TPuntoPalo> PosizioniPaliVisVer(const vantor2::TTipologiaPlinti& t)
{
    std::vector<checks::TPuntoPalo> p;
    try {
        checks::TDatiGeometriaPlinto g;
        checks::GeometriaPaliPlintoModello(t, g);
        checks::CalcolaPosizioniPaliPlinto(g.tipo, p, g.Ra, g.ang);
    } catch (const vantor::EMovra&) {
        return {};
    }
    // The routine numbers the piles from 1.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(t.NumPali) + 1, p.size());
    return n > 1 ? std::vector<checks::TPuntoPalo>(p.begin() + 1, p.begin() + static_cast<std::ptrdiff_t>(n))
                 : std::vector<checks::TPuntoPalo>{};
}

class TCostruttoreScenaVisVer {
public:
    TCostruttoreScenaVisVer(TVisVerifiche v, const TDatiVer& dati, const TScalaColoriVisVer& sc,
                            const TOpzioniScalaVisVer& o, const TOpzioniDisegnoVisVer& d)
        : v_(v), dati_(dati), sc_(sc), o_(o), d_(d)
    {
    }

    // Whether an element of storey `piano` standing on the fixed lines
    // `fili` passes the storey and frame filters (an element on no line,
    // such as a floor, is in no frame).
    bool Visibile(const nubrel::TInputMovra& m, int piano, std::initializer_list<int> fili) const
    {
        if (d_.Piano >= 0 && piano != d_.Piano)
            return false;
        if (d_.Telaio <= 0)
            return true;
        if (d_.Telaio > m.Telai.numElems() || fili.size() == 0)
            return false;
        const auto& t = m.Telai.Dati()[static_cast<std::size_t>(d_.Telaio - 1)];
        for (const int f : fili)
            if (std::find(t.begin(), t.end(), f) == t.end())
                return false;
        return true;
    }

    // The global input number of the member or wall being drawn (0 for
    // the other families), for NumeriGlobali.
    int32_t Globale = 0;
    // The element being drawn, for the host's hooks by the model's
    // numbering.
    TElementoScenaVisVer Corrente;
    void Inizia(TVisVerSelElem f, int32_t num, int piano, int32_t locale, int32_t globale = 0, int filo1 = 0,
                int filo2 = 0)
    {
        Corrente = {f, num, piano, locale, globale, filo1, filo2};
    }
    bool Nascosta(TVisVerSelElem f) const { return d_.Nascoste[static_cast<std::size_t>(f)]; }
    uint8_t AlfaParete(TVisVerSelElem f) const
    {
        return f == TVisVerSelElem::SelElem_Tamponamenti && d_.TamponamentiOpachi ? 0xFF : 0xE0;
    }
    bool DiCorrente(TVisVerSelElem f, int32_t num) const
    {
        return Corrente.Piano >= 0 && Corrente.Famiglia == f && Corrente.Num == num;
    }
    // Colour and highlight of element `num` of family `f`.
    vantor::TColor Colore(TVisVerSelElem f, int32_t num) const
    {
        vantor::TColor scelto = 0;
        if (d_.ColoreScena && DiCorrente(f, num) && d_.ColoreScena(Corrente, scelto))
            return scelto;
        if (d_.ColoreElemento)
            return d_.ColoreElemento(f, d_.NumeriGlobali && Globale > 0 ? Globale : num);
        const vantor::TColor c = ColoreElementoVisVer(f, num, v_, dati_, sc_, o_);
        // A ticked family's element without a value shares the neutral
        // colour of the unticked families: the legend names it, so that it
        // is not read as a value of the scale.
        if (c == ColoreDisattivatoVisVer && num > 0 && o_.Spuntate[static_cast<std::size_t>(f)])
            senzaValore_ = true;
        return c;
    }
    bool Evidenziato(TVisVerSelElem f, int32_t num) const
    {
        if (d_.EvidenziatoScena && DiCorrente(f, num) && d_.EvidenziatoScena(Corrente))
            return true;
        if (num <= 0)
            return false;
        if (d_.IdEvidenziato > 0 && d_.IdEvidenziato == IdElementoVisVer(f, num))
            return true;
        if (d_.Evidenziato && d_.Evidenziato(f, num))
            return true;
        return d_.NumeroCercato > 0 && d_.FamigliaCercata == f && d_.NumeroCercato == num;
    }
    // The members framing into the highlighted joint (its columns below
    // and above, the beams of its four quadrants): highlighted with it, so
    // that the user sees which members the joint's check took.
    std::vector<int> AsteNodoEvidenziato;
    bool EvidenziataConNodo(int glob) const
    {
        return glob > 0 && std::find(AsteNodoEvidenziato.begin(), AsteNodoEvidenziato.end(), glob) !=
                               AsteNodoEvidenziato.end();
    }
    // Pick identifier, 0 when the family is not ticked (it cannot be picked).
    int32_t Id(TVisVerSelElem f, int32_t num) const
    {
        return num > 0 && o_.Spuntate[static_cast<std::size_t>(f)] ? IdElementoVisVer(f, num) : 0;
    }

    // `marca`: the colour of a strengthening, drawn as a band along it.
    void Segmento(const TPunto3& a, const TPunto3& b, TVisVerSelElem f, int32_t num, float spessore,
                  bool evidenzia = false, uint32_t marca = 0)
    {
        if (Nascosta(f))
            return;
        const bool ev = evidenzia || Evidenziato(f, num);
        if (marca && !ev) {
            s_.Scena.Segmenti.push_back({a, b, marca, spessore + 5.0f});
            s_.IdSegmenti.push_back(0);
        }
        if (ev) {
            // A halo under the element.
            s_.Scena.Segmenti.push_back({a, b, 0xFFFFD800u, spessore + 6.0f});
            s_.IdSegmenti.push_back(0);
        }
        s_.Scena.Segmenti.push_back({a, b, ArgbVisVer(Colore(f, num)), ev ? spessore + 1.5f : spessore});
        s_.IdSegmenti.push_back(Id(f, num));
        Estendi(a), Estendi(b);
    }

    // A line that marks and is not picked.
    void Linea(const TPunto3& a, const TPunto3& b, uint32_t colore, float spessore)
    {
        s_.Scena.Segmenti.push_back({a, b, colore, spessore});
        s_.IdSegmenti.push_back(0);
        Estendi(a), Estendi(b);
    }

    // A joint without its box: the 3D panel's sphere (DisegnaSfera), a
    // round dot of PuntoSfera pixels at whatever zoom, larger when
    // highlighted, picked within it; under it, as under a member's line,
    // the band of its strengthening or the halo of the highlight.
    void Sfera(const TPunto3& p, float raggio, TVisVerSelElem f, int32_t num, uint32_t marca = 0)
    {
        if (Nascosta(f))
            return;
        const bool ev = Evidenziato(f, num);
        const int32_t id = Id(f, num);
        corlin::TScenaPanel3D sc;
        corlin::DisegnaSfera(sc, id, p, ArgbVisVer(Colore(f, num)), raggio, ev, 0, 0);
        for (const auto& g : corlin::ScenaPlot(sc).Segmenti) {
            if (marca && !ev) {
                s_.Scena.Segmenti.push_back({g.a, g.b, marca, g.spessore + 5.0f});
                s_.IdSegmenti.push_back(0);
            }
            if (ev) {
                s_.Scena.Segmenti.push_back({g.a, g.b, 0xFFFFD800u, g.spessore + 6.0f});
                s_.IdSegmenti.push_back(0);
            }
            s_.Scena.Segmenti.push_back(g);
            s_.IdSegmenti.push_back(id);
        }
        Estendi(p);
    }

    // `pieno`: filled in wire view too (a marker, not a surface); `luce`:
    // the share of the element's colour a shaded face gets; `contorno`:
    // its outline drawn too.
    void Poligono(std::vector<TPunto3> p, TVisVerSelElem f, int32_t num, uint8_t alfa, bool pieno = false,
                  double luce = 1.0, bool contorno = true, bool chiusa = false)
    {
        if (p.size() < 3 || Nascosta(f))
            return;
        TPunto3 c{};
        for (const auto& q : p) {
            for (int k = 0; k < 3; ++k)
                c[static_cast<std::size_t>(k)] += q[static_cast<std::size_t>(k)] / static_cast<double>(p.size());
            Estendi(q);
        }
        const bool ev = Evidenziato(f, num);
        const int32_t id = Id(f, num);
        if (!d_.Solida && !pieno) {
            // Wire view: the outline alone, in the element's colour, picked
            // along its sides.
            const uint32_t col = ArgbVisVer(Colore(f, num));
            for (std::size_t i = 0; i < p.size(); ++i) {
                const TPunto3& a = p[i];
                const TPunto3& b = p[(i + 1) % p.size()];
                if (ev) {
                    s_.Scena.Segmenti.push_back({a, b, 0xFFFFD800u, 6.0f});
                    s_.IdSegmenti.push_back(0);
                }
                s_.Scena.Segmenti.push_back({a, b, col, ev ? 2.5f : 1.5f});
                s_.IdSegmenti.push_back(id);
            }
            return;
        }
        vantor::TColor col = Colore(f, num);
        if (luce < 1.0)
            col = Ombra(col, luce);
        Faccia({p, ArgbVisVer(col, alfa), true, c}, id, chiusa);
        if (!contorno && !ev)
            return;
        Faccia({std::move(p), ev ? 0xFFFFD800u : 0xFF303030u, false, c}, id, chiusa);
    }

    void Faccia(corlin::TPoligonoPlot f, int32_t id, bool chiusa)
    {
        s_.Scena.Poligoni.push_back(std::move(f));
        s_.IdPoligoni.push_back(id);
        s_.Chiuse.push_back(chiusa ? 1 : 0);
    }

    // A closed solid of one element: its faces (outward counter-clockwise)
    // shaded by a light from above, in front and to the right, so that its
    // sides read apart without outlines; a highlighted one gets them. All
    // its faces sort by its centre, so that the solid is drawn whole.
    // `asse`: a member's, drawn as that line while the view turns.
    // `marca`: the colour of a strengthening, its faces outlined in it.
    // Returns the centre its faces sort by.
    TPunto3 Solido(const std::vector<std::vector<TPunto3>>& facce, TVisVerSelElem f, int32_t num, bool evidenzia = false,
                   const std::array<TPunto3, 2>* asse = nullptr, uint32_t marca = 0)
    {
        if (facce.empty() || Nascosta(f))
            return {};
        TPunto3 c{};
        std::size_t n = 0;
        for (const auto& fc : facce)
            for (const auto& q : fc) {
                for (std::size_t k = 0; k < 3; ++k)
                    c[k] += q[k];
                ++n;
                Estendi(q);
            }
        for (auto& x : c)
            x /= static_cast<double>(n);
        const bool ev = evidenzia || Evidenziato(f, num);
        const int32_t id = Id(f, num);
        const vantor::TColor col = Colore(f, num);
        static const double lx = 0.35, ly = -0.55, lz = 0.76;   // unit: 0.1225 + 0.3025 + 0.5776
        for (const auto& fc : facce) {
            if (fc.size() < 3)
                continue;
            const auto [nx, ny, nz] = corlin::NormaleNewell(fc);
            const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
            // A top face in the element's very colour, the one the legend
            // shows; the others shaded.
            const double luce = !(nn > 0)              ? 0.75
                                : nz / nn > 0.999      ? 1.0
                                                       : 0.5 + 0.5 * std::max(0.0, (nx * lx + ny * ly + nz * lz) / nn);
            Faccia({fc, ArgbVisVer(Ombra(col, luce)), true, c}, id, true);
            if (asse)
                s_.Chiuse.back() = 2;
            if (ev || marca) {
                Faccia({fc, ev ? 0xFFFFD800u : marca, false, c}, id, true);
                if (asse)
                    s_.Chiuse.back() = 2;
            }
        }
        if (asse)
            s_.AssiMovimento.push_back({(*asse)[0], (*asse)[1], ev ? 0xFFFFD800u : ArgbVisVer(col), 4.0f});
        // A highlighted solid also gets its edges as lines over the picture,
        // so that it is found even behind other elements.
        if (ev)
            for (const auto& fc : facce)
                for (std::size_t i = 0; i < fc.size(); ++i) {
                    s_.Scena.Segmenti.push_back({fc[i], fc[(i + 1) % fc.size()], 0xC0FFD800u, 2.0f});
                    s_.IdSegmenti.push_back(0);
                }
        return c;
    }

    static vantor::TColor Ombra(vantor::TColor x, double luce)
    {
        auto canale = [luce](vantor::TColor y, int sh) {
            return static_cast<vantor::TColor>(std::lround(((y >> sh) & 0xFF) * luce)) << sh;
        };
        return canale(x, 0) | canale(x, 8) | canale(x, 16);
    }

    // A raft or a vault in the solid view, the 3D panel's (DisegnaPlatea):
    // the outline its underside, each corner at its own level, `h` thick
    // up; drawn as Cubo draws, its sides before its top and its underside,
    // so that of an outline that turns back the top is drawn last.
    std::optional<TPunto3> Lastra(const std::vector<TPunto3>& contorno, double h, TVisVerSelElem f, int32_t num)
    {
        auto facce = corlin::FaccePlatea(h, contorno);
        if (facce.size() < 5)
            return std::nullopt;
        // The panel's order is underside, top, sides.
        std::rotate(facce.begin(), facce.begin() + 2, facce.end());
        std::swap(facce[facce.size() - 2], facce[facce.size() - 1]);
        return Chiuso(std::move(facce), f, num, 0);
    }

    // A box standing on its plan, the 3D panel's (DisegnaCubo): the centre
    // of its bottom `sotto`, `h` high, `larghezza` × `profondita` in plan
    // turned by `angolo` degrees. In the solid view a closed solid, whose
    // faces turned away are not drawn (a building holds thousands of
    // joints); in the wire view the outlines of its faces.
    // `fondo`: with its bottom (a joint's is never seen over the column
    // below it).
    // Returns the centre its faces sort by in the solid view (nothing in
    // the wire view).
    std::optional<TPunto3> Cubo(const TPunto3& sotto, double h, double larghezza, double profondita, double angolo,
                                TVisVerSelElem f, int32_t num, bool fondo = true, uint32_t marca = 0)
    {
        auto facce = corlin::FacceCubo(sotto, {sotto[0], sotto[1], sotto[2] + h}, larghezza, profondita, angolo);
        if (facce.empty())
            return std::nullopt;
        if (!fondo)
            facce.pop_back();   // the panel's box ends with its bottom
        return Chiuso(std::move(facce), f, num, marca);
    }

    // The faces of a closed solid (outward counter-clockwise): a solid in
    // the solid view, its faces' outlines in the wire view.
    std::optional<TPunto3> Chiuso(std::vector<std::vector<TPunto3>> facce, TVisVerSelElem f, int32_t num,
                                  uint32_t marca)
    {
        if (d_.Solida)
            return Solido(facce, f, num, false, nullptr, marca);
        for (auto& fc : facce)
            Poligono(std::move(fc), f, num, 0xFF);
        return std::nullopt;
    }

    // A wall with openings: in the solid view its face filled in the
    // wall's colour (`cucita`: the one face with the openings cut out
    // along seams, otherwise the pieces between them), its outline and its
    // openings' outlined, the arches over the openings in the colour of
    // masonry; in the wire view the outlines and the arches as lines.
    // Everything sorts by the wall's centre and picks as the wall.
    void ParetePezzi(const std::vector<std::vector<TPunto3>>& pezzi, const std::vector<std::vector<TPunto3>>& contorni,
                     const std::vector<std::vector<TPunto3>>& archi, TVisVerSelElem f, int32_t num, bool cucita)
    {
        if (contorni.empty() || contorni.front().size() < 3 || Nascosta(f))
            return;
        TPunto3 c{};
        for (const auto& q : contorni.front()) {
            for (std::size_t k = 0; k < 3; ++k)
                c[k] += q[k] / static_cast<double>(contorni.front().size());
            Estendi(q);
        }
        const bool ev = Evidenziato(f, num);
        const int32_t id = Id(f, num);
        const uint32_t col = ArgbVisVer(Colore(f, num));
        const uint32_t muratura = ArgbVisVer(RgbVisVer(176, 98, 62));
        if (!d_.Solida) {
            auto anello = [&](const std::vector<TPunto3>& p, uint32_t colore, int32_t ident) {
                for (std::size_t i = 0; i < p.size(); ++i) {
                    const TPunto3& a = p[i];
                    const TPunto3& b = p[(i + 1) % p.size()];
                    if (ev) {
                        s_.Scena.Segmenti.push_back({a, b, 0xFFFFD800u, 6.0f});
                        s_.IdSegmenti.push_back(0);
                    }
                    s_.Scena.Segmenti.push_back({a, b, colore, ev ? 2.5f : 1.5f});
                    s_.IdSegmenti.push_back(ident);
                }
            };
            for (const auto& p : contorni)
                anello(p, col, id);
            for (const auto& p : archi)
                anello(p, muratura, id);
            return;
        }
        const uint32_t riempito = ArgbVisVer(Colore(f, num), AlfaParete(f));
        for (const auto& p : pezzi)
            if (p.size() >= 3) {
                Faccia({p, riempito, true, c}, id, false);
                if (cucita)
                    s_.Chiuse.back() = 3;
            }
        for (const auto& p : archi)
            if (p.size() >= 3)
                Faccia({p, muratura, true, c}, id, false);
        for (const auto& p : contorni)
            Faccia({p, ev ? 0xFFFFD800u : 0xFF303030u, false, c}, id, false);
    }

    bool Solida() const { return d_.Solida; }

    // The outline colour of a strengthening kind (0 FRP, 1 steel
    // jacketing, 2 steel straps, 3 concrete jacket), the kind kept for the
    // legend.
    uint32_t Marca(int tipo)
    {
        if (tipo < 0 || tipo >= static_cast<int>(rinforzi_.size()))
            return 0;
        rinforzi_[static_cast<std::size_t>(tipo)] = true;
        return ArgbVisVer(VociRinforzo()[static_cast<std::size_t>(tipo)].Colore);
    }
    static const std::array<TVoceLegendaVisVer, 4>& VociRinforzo()
    {
        static const std::array<TVoceLegendaVisVer, 4> v{{{ColoreRinforzoFrpVisVer, "Rinforzo FRP"},
                                                          {ColoreRinforzoAcciaioVisVer, "Incamiciatura in acciaio"},
                                                          {ColoreRinforzoCamVisVer, "Cerchiatura CAM"},
                                                          {ColoreCamiciaCAVisVer, "Camicia in c.a."}}};
        return v;
    }
    bool Sezioni() const { return d_.Solida && d_.Sezioni; }

    // The centres the solids of the members and joints sort by, by
    // (carrier, storey, number): their strengthening sorts with them, drawn
    // right after them, so that a strip in front of its member is never
    // covered by it.
    std::map<std::array<int, 3>, TPunto3> CentriFrp;

    // The strengthening's strips, straps, plates and angles: in the solid
    // view filled in the colour of their kind and edged a shade darker, so
    // that strips side by side read apart, their faces turned away left
    // out; in the wire view their sides. Not picked; under the storey and
    // frame filters of what carries them.
    void Rinforzi(const nubrel::TInputMovra& m, const nubrel::TDisegnoFrp3D& frp)
    {
        auto visibile = [&](const nubrel::TRifFrp3D& r) {
            if (r.Portatore == nubrel::TPortatoreFrp3D::Asta) {
                const auto& a = m.GestioneAste.Elem(r.Piano, r.Numero).Asta;
                return Visibile(m, r.Piano, {a.Filo1, a.Filo2});
            }
            return Visibile(m, r.Piano, {r.Numero});
        };
        auto p3 = [](const vantor::TPoint3DD& q) { return TPunto3{q.X, q.Y, q.Z}; };
        for (const auto& q : frp.Quadrilateri) {
            if (!visibile(q.Rif))
                continue;
            const uint32_t col = Marca(q.Tipo);
            if (!col)
                continue;
            std::vector<TPunto3> p;
            TPunto3 c{};
            for (const auto& v : q.P) {
                p.push_back(p3(v));
                for (std::size_t k = 0; k < 3; ++k)
                    c[k] += p.back()[k] / 4;
            }
            const auto it = CentriFrp.find({static_cast<int>(q.Rif.Portatore), q.Rif.Piano, q.Rif.Numero});
            if (it != CentriFrp.end())
                c = it->second;
            // Shaded by the same light as the solids, so that a strip's
            // faces read apart as the member's do.
            const auto [nx, ny, nz] = corlin::NormaleNewell(p);
            const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double luce = !(nn > 0) ? 0.75
                                : nz / nn > 0.999 ? 1.0
                                                  : 0.5 + 0.5 * std::max(0.0, (0.35 * nx - 0.55 * ny + 0.76 * nz) / nn);
            const vantor::TColor base = VociRinforzo()[q.Tipo].Colore;
            const vantor::TColor scuro = Ombra(base, 0.55);
            Faccia({p, luce < 1.0 ? ArgbVisVer(Ombra(base, luce)) : col, true, c}, 0, true);
            Faccia({std::move(p), ArgbVisVer(scuro), false, c}, 0, true);
        }
        for (const auto& sg : frp.Segmenti) {
            if (!visibile(sg.Rif))
                continue;
            if (const uint32_t col = Marca(sg.Tipo))
                Linea(p3(sg.A), p3(sg.B), col, 1.5f);
        }
    }

    TScenaVisVer Fine()
    {
        if (!esteso_)
            s_.Scena.Minimo = s_.Scena.Massimo = {0, 0, 0};
        s_.Scena.ValoreMin = s_.Scena.ValoreMax = 0;   // the legend is the viewer's own
        s_.SenzaValore = senzaValore_;
        for (std::size_t k = 0; k < rinforzi_.size(); ++k)
            if (rinforzi_[k])
                s_.Rinforzi.push_back(VociRinforzo()[k]);
        return std::move(s_);
    }
    int& Elementi() { return s_.Elementi; }

private:
    mutable bool senzaValore_ = false;
    void Estendi(const TPunto3& p)
    {
        if (!esteso_) {
            s_.Scena.Minimo = s_.Scena.Massimo = p;
            esteso_ = true;
            return;
        }
        for (std::size_t k = 0; k < 3; ++k) {
            s_.Scena.Minimo[k] = std::min(s_.Scena.Minimo[k], p[k]);
            s_.Scena.Massimo[k] = std::max(s_.Scena.Massimo[k], p[k]);
        }
    }

    TVisVerifiche v_;
    const TDatiVer& dati_;
    const TScalaColoriVisVer& sc_;
    const TOpzioniScalaVisVer& o_;
    const TOpzioniDisegnoVisVer& d_;
    TScenaVisVer s_;
    bool esteso_ = false;
    std::array<bool, 4> rinforzi_{};
};

// The members, joints and walls the strengthening drawing drew anything
// of, as (carrier, storey, number).
std::set<std::array<int, 3>> PortatoriFrpVisVer(const nubrel::TDisegnoFrp3D& d)
{
    std::set<std::array<int, 3>> r;
    for (const auto& q : d.Quadrilateri)
        r.insert({static_cast<int>(q.Rif.Portatore), q.Rif.Piano, q.Rif.Numero});
    for (const auto& sg : d.Segmenti)
        r.insert({static_cast<int>(sg.Rif.Portatore), sg.Rif.Piano, sg.Rif.Numero});
    return r;
}

// The strengthening kind of a member's or a node's strengthening record
// (0 FRP, 1 steel jacketing, 2 steel straps), -1 for none.
int TipoRinforzoVisVer(const nubrel::TInputMovra& m, int32_t idFrp)
{
    if (idFrp < 1 || idFrp > m.GestioneFrp.Conta())
        return -1;
    const int classe = m.GestioneFrp.GetFrp(idFrp).Classe();
    return classe <= 2 ? classe : -1;
}

void SolaiVisVer(const nubrel::TInputMovra& m, const nubrel::TSolai& solai, TVisVerSelElem f, bool strisce,
                 TCostruttoreScenaVisVer& c)
{
    for (int s = 0; s <= solai.numPiani(); ++s)
        for (int n = 1; n <= solai.numElementi(s); ++n) {
            const auto& sol = solai.Elem(s, n);
            if (sol.NumVertici < 3 || sol.NumVertici > nubrel::TSol::MaxVertici)
                continue;
            std::vector<TPunto3> p;
            bool valido = true;
            for (int i = 1; i <= sol.NumVertici && valido; ++i) {
                const int fl = sol.Vertici[i];
                valido = fl >= 1 && fl <= m.FiliFissi.numFili();
                // Each corner at the node of its line, lowered by the
                // panel's drop: a node raised above its storey (a pitched
                // roof, aligned heights) takes the slab with it, as it takes
                // the members drawn to it.
                TPunto3 q{};
                valido = valido && PuntoNodoVisVer(m, s, fl, q);
                if (valido)
                    p.push_back({q[0], q[1], q[2] - sol.AbbassamentoZ});
            }
            if (!valido || !c.Visibile(m, s, {}))
                continue;
            ++c.Elementi();
            const int32_t num = strisce ? sol.NumStc : sol.NumPlat;
            c.Inizia(f, num, s, n);
            const double sp = sol.Spessore;
            if (!strisce && c.Solida() && sp > 0 && sp < 1e4) {
                // A raft or a vault in the solid view: the slab of its
                // thickness below its level, counter-clockwise in plan.
                double area = 0;
                for (std::size_t i = 0; i < p.size(); ++i) {
                    const auto& a = p[i];
                    const auto& b = p[(i + 1) % p.size()];
                    area += a[0] * b[1] - b[0] * a[1];
                }
                if (area < 0)
                    std::reverse(p.begin(), p.end());
                for (auto& q : p)
                    q[2] -= sp;
                c.Lastra(p, sp, f, num);
                continue;
            }
            c.Poligono(std::move(p), f, num, strisce ? 0x70 : 0xB0);
        }
}

} // namespace

TGiuntoScenaVisVer GiuntoScenaVisVer(const checkdata::TNodoStru& r, int32_t num)
{
    TGiuntoScenaVisVer g;
    g.Piano = r.Piano, g.Nodo = r.Nodo;
    g.Num = num;
    g.Bx = r.xy_width, g.By = r.xy_height, g.H = r.Altezza(), g.Roll = r.roll;
    g.Quad = {r.TraQuad1.NumAstaGlob, r.TraQuad2.NumAstaGlob, r.TraQuad3.NumAstaGlob, r.TraQuad4.NumAstaGlob};
    g.PilInf = r.NumPilInf, g.PilSup = r.NumPilSup;
    return g;
}

std::map<std::pair<int, int>, int32_t> NumeriTamponamentiVisVer(const nubrel::TInputMovra& m,
                                                                 const std::string& base,
                                                                 const TControlliRecordVisVer* controlli)
{
    std::map<std::pair<int, int>, int32_t> numeri;
    const std::string nome = base + ".Tamponamenti";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(nome, ec))
        return numeri;
    const auto fam = checkdata::TFamigliaRecord::Tamponamenti;
    if (!(controlli ? controlli->Mostrabili[static_cast<std::size_t>(fam)]
                    : checkdata::ControllaFamigliaRecord(base, fam, &m).Valida()))
        return numeri;
    std::ifstream in(nome, std::ios::binary);
    std::vector<uint8_t> r(DimRecordTamponamento);
    for (int32_t k = 1; in.read(reinterpret_cast<char*>(r.data()), static_cast<std::streamsize>(r.size())); ++k) {
        const auto t = LeggiRecordTamponamento(r);
        int piano = t.PianoMuro, muro = t.NumMuro;
        if (muro <= 0) {
            piano = t.Piano;
            muro = MuroDelTamponamento(m, t.Filo1, t.Filo2, t.Piano);
        }
        if (muro > 0)
            numeri.emplace(std::make_pair(piano, muro), k);
    }
    return numeri;
}

TScenaVisVer CreaScenaVisVer(const nubrel::TInputMovra& m, const std::string& base, TVisVerifiche v,
                             const TDatiVer& dati, const TScalaColoriVisVer& sc, const TOpzioniScalaVisVer& o,
                             const TOpzioniDisegnoVisVer& d)
{
    using F = TVisVerSelElem;
    TCostruttoreScenaVisVer c(v, dati, sc, o, d);
    // The joint records, read once: the joints' boxes, the members' cuts
    // at them and the members framing into a highlighted joint.
    std::vector<TGiuntoScenaVisVer> giunti;
    std::map<std::pair<int, int>, std::size_t> giuntoDi;   // (storey, node) -> joint
    std::error_code ec;
    // Joint records of another model, or not whole, give no joints.
    const bool conNodi =
        std::filesystem::is_regular_file(base + ".NodiStru", ec) &&
        (d.Controlli ? d.Controlli->Mostrabili[static_cast<std::size_t>(checkdata::TFamigliaRecord::NodiStru)]
                     : checkdata::ControllaFamigliaRecord(base, checkdata::TFamigliaRecord::NodiStru, &m).Valida());
    if (conNodi) {
        if (checkdata::NomeFileTmp() != std::filesystem::path(base))
            checkdata::ImpostaNomeFileTmp(base);
        checkdata::TNodoStru::FileApri(false);
        struct TChiudi {
            ~TChiudi() { checkdata::TNodoStru::FileChiudi(); }
        } chiudi;
        const int64_t n = checkdata::TNodoStru::FileSize();
        auto r = std::make_unique<checkdata::TNodoStru>();
        for (int64_t k = 0; k < n; ++k) {
            r->FileRead(k);
            giunti.push_back(GiuntoScenaVisVer(*r, static_cast<int32_t>(k + 1)));
        }
    }
    // During a run the records are being rewritten: the joints come as the
    // run wrote them.
    if (!conNodi && d.Giunti)
        for (const auto& g : *d.Giunti)
            if (g.Num > 0)
                giunti.push_back(g);
    for (std::size_t k = 0; k < giunti.size(); ++k)
        giuntoDi.emplace(std::make_pair(giunti[k].Piano, giunti[k].Nodo), k);
    if (!giunti.empty()) {
        TVisVerSelElem fe;
        int32_t ne = 0;
        DecodificaNumElem(d.IdEvidenziato, fe, ne);
        int32_t k = fe == F::SelElem_NodiStru ? ne : 0;
        if (k <= 0 && d.FamigliaCercata == F::SelElem_NodiStru)
            k = d.NumeroCercato;
        for (const auto& g : giunti)
            if (k > 0 && g.Num == k)
                c.AsteNodoEvidenziato = {g.PilInf, g.PilSup, g.Quad[0], g.Quad[1], g.Quad[2], g.Quad[3]};
    }

    // Rafts, floors and vaults first: the members and walls lie over them.
    SolaiVisVer(m, m.SolaiPlatee, F::SelElem_Platee, false, c);
    SolaiVisVer(m, m.SolaiMaglie, F::SelElem_Solai, true, c);
    SolaiVisVer(m, m.Volte, F::SelElem_Volte, false, c);

    // Balconies, and the cantilevers of floor strips, on the loads that
    // carry them: the slab out of the supporting line by its overhang at
    // each end, on the load's right side (Dx: to the left of the way from
    // line 1 to line 2, where the strips' generation lays it) and on its
    // left side. A load keeps the number of its first balcony, the second
    // side being the next one; a negative number is the floor strip the
    // cantilevers belong to.
    const auto& carichi = m.Carichi;
    for (int s = 0; s <= carichi.numPiani(); ++s)
        for (int n = 1; n <= carichi.numElementi(s); ++n) {
            const auto& k = carichi.Elem(s, n);
            const int32_t indice = k.IndiceVerifica;
            if (indice == 0 || k.Filo1 < 1 || k.Filo2 < 1 || k.Filo1 > m.FiliFissi.numFili() ||
                k.Filo2 > m.FiliFissi.numFili() || !c.Visibile(m, s, {k.Filo1, k.Filo2}))
                continue;
            const auto a = m.FiliFissi.getFilo(k.Filo1), b = m.FiliFissi.getFilo(k.Filo2);
            const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
            if (!(l > 0))
                continue;
            const double z = m.DatiGenModello.getQuotaPiano(s);
            int lati = 0;
            for (int lato = 0; lato < 2; ++lato) {
                const auto& lc = lato == 0 ? k.LatoDx : k.LatoSx;
                if (lc.Sporto1 == 0 && lc.Sporto2 == 0)
                    continue;
                const bool striscia = indice < 0;
                const int32_t num = striscia ? -indice : indice + lati;
                ++lati;
                ++c.Elementi();
                c.Inizia(striscia ? F::SelElem_Solai : F::SelElem_Balconi, num, s, n, 0, k.Filo1, k.Filo2);
                const auto q = nubrel::ContornoSbalzoCarico(a, b, lc, lato == 0);
                c.Poligono({{q[0].X, q[0].Y, z}, {q[1].X, q[1].Y, z}, {q[2].X, q[2].Y, z}, {q[3].X, q[3].Y, z}},
                           striscia ? F::SelElem_Solai : F::SelElem_Balconi, num, striscia ? 0x70 : 0xB0);
            }
        }

    // Walls: a panel from the base line up by the height, its top
    // following the end level changes, with its openings left open and the
    // masonry arches over them; infill panels are the infills' own family.
    const auto& muri = m.Muri;
    const auto numeriTamp = NumeriTamponamentiVisVer(m, base, d.Controlli);
    for (int s = 0; s <= muri.numPiani(); ++s)
        for (int n = 1; n <= muri.numElementi(s); ++n) {
            const auto& w = muri.Elem(s, n);
            if (!c.Visibile(m, s, {w.Filo1, w.Filo2}))
                continue;
            ++c.Elementi();
            const TVisVerSelElem fam = w.Tamponamento != 0 ? F::SelElem_Tamponamenti : F::SelElem_Pareti;
            int32_t num = w.IndiceVerifica;
            if (w.Tamponamento != 0) {
                const auto it = numeriTamp.find({s, n});
                num = it == numeriTamp.end() ? 0 : it->second;
            }
            c.Globale = w.Tamponamento != 0 ? 0 : muri.getIdGlobale(s, n);
            c.Inizia(fam, num, s, n, c.Globale, w.Filo1, w.Filo2);
            const double l = std::hypot(static_cast<double>(w.X2) - w.X1, static_cast<double>(w.Y2) - w.Y1);
            const double hIni = static_cast<double>(w.Altezza) + w.DeltaZIni,
                         hFin = static_cast<double>(w.Altezza) + w.DeltaZFin;
            // A point of the wall's plane: u along it, v up from its base.
            auto punto = [&](double u, double vv) -> TPunto3 {
                const double t = l > 0 ? u / l : 0;
                return {w.X1 + t * (w.X2 - w.X1), w.Y1 + t * (w.Y2 - w.Y1), w.Z1 + t * (w.Z2 - w.Z1) + vv};
            };
            std::vector<std::array<double, 4>> fori;
            std::vector<double> frecce;
            const int nf = std::clamp<int>(w.NumFori, 0, nubrel::TMur::MaxFori);
            for (int i = 1; i <= nf; ++i) {
                const auto& fo = w.Fori[i];
                if (fo.B > 0 && fo.H > 0 && std::isfinite(fo.X + fo.Z + fo.B + fo.H)) {
                    fori.push_back({fo.X, fo.Z, static_cast<double>(fo.X) + fo.B, static_cast<double>(fo.Z) + fo.H});
                    frecce.push_back(w.ElementiFori[i].FrecciaArco);
                }
            }
            if (fori.empty() || !(l > 0)) {
                c.Poligono({punto(0, 0), punto(l, 0), punto(l, hFin), punto(0, hIni)}, fam, num, c.AlfaParete(fam));
                continue;
            }
            std::vector<std::vector<TPunto3>> contorni{{punto(0, 0), punto(l, 0), punto(l, hFin), punto(0, hIni)}};
            std::vector<std::vector<TPunto3>> archi;
            for (std::size_t i = 0; i < fori.size(); ++i) {
                const auto& fo = fori[i];
                contorni.push_back({punto(fo[0], fo[1]), punto(fo[2], fo[1]), punto(fo[2], fo[3]), punto(fo[0], fo[3])});
                if (frecce[i] > 0 && std::isfinite(frecce[i])) {
                    std::vector<TPunto3> ar;
                    for (const auto& [u, vv] : ArcoForoVisVer(fo[0], fo[2], fo[3], frecce[i]))
                        ar.push_back(punto(u, vv));
                    archi.push_back(std::move(ar));
                }
            }
            // Openings inside the wall and apart: the 3D panel's face of a
            // wall with them cut out; otherwise the pieces between them, so
            // that an overlap or an opening past the top is still left open.
            std::vector<std::vector<TPunto3>> pezzi;
            const bool cucita = ForiSeparatiVisVer(l, hIni, hFin, fori);
            if (cucita) {
                std::vector<corlin::TBuco> buchi;
                for (std::size_t i = 1; i < contorni.size(); ++i)
                    buchi.push_back({contorni[i]});
                pezzi.push_back(corlin::FacciaForata(contorni.front(), buchi));
            } else {
                for (const auto& q : PezziPareteForataVisVer(l, hIni, hFin, fori)) {
                    std::vector<TPunto3> pz;
                    for (const auto& [u, vv] : q)
                        pz.push_back(punto(u, vv));
                    pezzi.push_back(std::move(pz));
                }
            }
            c.ParetePezzi(pezzi, contorni, archi, fam, num, cucita);
        }

    c.Globale = 0;

    // Members: columns (vertical) and beams; in the solid view as their
    // section swept along them, cut back at the joints' boxes (a beam by
    // half the joint's side it frames into, a column below a joint by the
    // joint's height), so that the joint's colour is not hidden.
    const auto& aste = m.GestioneAste;
    const auto& tip = m.EditorTipologie;
    // Strengthening counts only in the assessment of an existing building.
    const bool rinforzi = d.Rinforzi && m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto;
    const auto& cons = m.EditorConsolidamenti;
    // The strengthening itself (FRP strips and sheets, steel jackets and
    // straps) of members and joints, drawn in the colour of its kind and
    // never picked; a member or joint whose record draws nothing (a zone
    // without strips) keeps its outline in that colour instead.
    nubrel::TDisegnoFrp3D frp;
    if (rinforzi)
        for (const int t : {nubrel::FrpCls3D, nubrel::Acciaio3D, nubrel::Cam3D})
            m.GestioneFrp_Disegna3D(t, d.Solida, frp);
    const auto frpDisegnati = PortatoriFrpVisVer(frp);
    auto frpDisegnato = [&](nubrel::TPortatoreFrp3D p, int piano, int num) {
        return frpDisegnati.count({static_cast<int>(p), piano, num}) != 0;
    };
    auto giuntoIn = [&](int piano, int nodo) -> const TGiuntoScenaVisVer* {
        const auto it = giuntoDi.find({piano, nodo});
        return it == giuntoDi.end() ? nullptr : &giunti[it->second];
    };
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            if (a.Nascosta != 0 || !c.Visibile(m, s, {a.Filo1, a.Filo2}))
                continue;
            TPunto3 p1, p2;
            if (!PuntoNodoVisVer(m, a.Piano1, a.Filo1, p1) || !PuntoNodoVisVer(m, a.Piano2, a.Filo2, p2))
                continue;
            p1[2] += a.DeltaZIni;
            p2[2] += a.DeltaZFin;
            const bool colonna = !nubrel::AstaOrizzontale(a.TipoAsta);
            const int glob = aste.getIdGlobale(s, n);
            c.Globale = glob;
            const TVisVerSelElem fam = colonna ? F::SelElem_Pilastri : F::SelElem_Travi;
            const bool evNodo = c.EvidenziataConNodo(glob);
            ++c.Elementi();
            c.Inizia(fam, a.IndiceVerifica, s, n, glob, a.Filo1, a.Filo2);
            // A concrete jacket of the member's section type (the first of
            // kinds 15 to 19 it lists), and its FRP, steel or strap record.
            std::vector<std::array<double, 2>> camicia;
            if (rinforzi && a.Sezione >= 1 && a.Sezione <= tip.numTipologie()) {
                const auto& st = tip.Tipologia(a.Sezione);
                for (int k = 1; k <= std::min<int>(st.NumConsolidamenti, 10) && camicia.empty(); ++k) {
                    const int i = st.Consolidamenti[k] - 1;   // the section keeps type numbers from 1
                    if (vantor2::FormaTipologia(st.Forma) == vantor2::TFormaTipologia::Rettangolare && i >= 0 && i < cons.Conta())
                        camicia = ContornoSezioneRinforzataVisVer(cons.Tipo(i), st.D[1], st.D[2]);
                }
            }
            const int tipoRinf =
                rinforzi && !frpDisegnato(nubrel::TPortatoreFrp3D::Asta, s, n) ? TipoRinforzoVisVer(m, a.IdFrp) : -1;
            uint32_t marca = tipoRinf >= 0 ? c.Marca(tipoRinf) : 0;
            if (!camicia.empty()) {
                const uint32_t mc = c.Marca(3);
                if (!marca)
                    marca = mc;
            }
            std::vector<std::array<double, 2>> anello;
            if (c.Sezioni() && a.Sezione >= 1 && a.Sezione <= tip.numTipologie()) {
                const auto anelli = vantor2::VerticiSezione(tip.Tipologia(a.Sezione));
                if (!anelli.empty() && anelli.front().size() >= 3)
                    for (const auto& q : anelli.front())
                        anello.push_back({q.X, q.Y});
            }
            if (anello.size() < 3 || anello.size() > 400) {
                c.Segmento(p1, p2, fam, a.IndiceVerifica,
                           colonna ? (d.Solida ? 5.0f : 3.0f) : (d.Solida ? 4.0f : 2.0f), evNodo, marca);
                continue;
            }
            double ang1 = 0, ang2 = 0;
            aste.getAngAsta(s, n, ang1, ang2);
            TPunto3 q1 = p1, q2 = p2;
            const auto* g1 = giuntoIn(a.Piano1, a.Filo1);
            const auto* g2 = giuntoIn(a.Piano2, a.Filo2);
            double taglio1 = 0, taglio2 = 0;
            if (colonna) {
                // Bottom to top; the joint's box hangs below the top node.
                if (q1[2] > q2[2]) {
                    std::swap(q1, q2);
                    std::swap(g1, g2);
                }
                taglio2 = g2 ? g2->H : 0;
            } else {
                taglio1 = g1 ? g1->TaglioTrave(glob) : 0;
                taglio2 = g2 ? g2->TaglioTrave(glob) : 0;
            }
            if (!TagliaAstaVisVer(q1, q2, taglio1, taglio2))
                continue;   // all inside the joints: the joints show it
            double xmin = anello[0][0], xmax = xmin, ymin = anello[0][1], ymax = ymin;
            for (const auto& q : anello) {
                xmin = std::min(xmin, q[0]), xmax = std::max(xmax, q[0]);
                ymin = std::min(ymin, q[1]), ymax = std::max(ymax, q[1]);
            }
            // A column's section centred on its axis; a beam's hangs below
            // the storey, its top at the nodes.
            // The jacketed member keeps the existing section where it was:
            // the jacket grows around it.
            const double cx = (xmin + xmax) / 2, cy = colonna ? (ymin + ymax) / 2 : ymax;
            if (!camicia.empty())
                anello = std::move(camicia);
            for (auto& q : anello)
                q = {q[0] - cx, q[1] - cy};
            TPunto3 ss, tt;
            AssiSezioneVisVer(q1, q2, colonna, colonna ? ang2 : ang1, ss, tt);
            const std::array<TPunto3, 2> asse{p1, p2};
            c.CentriFrp[{static_cast<int>(nubrel::TPortatoreFrp3D::Asta), s, n}] =
                c.Solido(corlin::FacceAstaEx(anello, q1, q2, ss, tt), fam, a.IndiceVerifica, evNodo, &asse, marca);
        }

    c.Globale = 0;

    // Plinths under their nodes.
    const auto& plinti = m.Plinti.Dati();
    for (std::size_t s = 0; s < plinti.size(); ++s)
        for (std::size_t i = 0; i < plinti[s].size(); ++i) {
            const auto& pl = plinti[s][i];
            const int filo = static_cast<int>(i) + 1;
            if (pl.Tipo <= 0 || filo > m.FiliFissi.numFili() || !c.Visibile(m, static_cast<int>(s), {filo}))
                continue;
            double b = 150, l = 150, h = 60;
            const vantor2::TTipologiaPlinti* tipo = nullptr;
            if (pl.Tipo <= m.EditorTipologiePlinti.numTipi()) {
                tipo = &m.EditorTipologiePlinti.getTipo(pl.Tipo);
                if (tipo->B > 0)
                    b = tipo->B;
                if (tipo->L > 0)
                    l = tipo->L;
                if (tipo->H > 0)
                    h = tipo->H;
            }
            int numero = 0;
            if (filo <= m.GestioneNodi.numElementi(static_cast<int>(s)))
                numero = m.GestioneNodi.getNodo(static_cast<int>(s), filo).IndiceVerPlinto;
            const auto fl = m.FiliFissi.getFilo(filo);
            // Under the line's node, where the solver has it (a line's foot
            // may stand off the storey level).
            TPunto3 nodo;
            const double z = PuntoNodoVisVer(m, static_cast<int>(s), filo, nodo)
                                 ? nodo[2]
                                 : m.DatiGenModello.getQuotaPiano(static_cast<int>(s));
            const double ang = pl.Rotazione * 3.14159265358979323846 / 180, ca = std::cos(ang), sa = std::sin(ang);
            // Its centre off the line's node by the eccentricities along
            // its own turned axes.
            const TPunto3 centro{fl.X + pl.EccX * ca - pl.EccY * sa, fl.Y + pl.EccX * sa + pl.EccY * ca, z - h};
            ++c.Elementi();
            c.Inizia(F::SelElem_Plinti, numero, static_cast<int>(s), filo, 0, filo, filo);
            c.Cubo(centro, h, b, l, pl.Rotazione, F::SelElem_Plinti, numero);
            // The piles of a cap under it, coloured by the piles' value of
            // the plinth (one per cap: its most stressed pile). With the
            // sections shown, each is the 3D panel's cylinder of its
            // diameter (DisegnaCilindro's faces), as a round column is;
            // otherwise, or without a diameter, its axis.
            if (tipo && tipo->Tipo == 1 && tipo->NumPali >= 1) {
                const double lp = tipo->LunghezzaPalo > 0 ? tipo->LunghezzaPalo : 1000;
                for (const auto& q : PosizioniPaliVisVer(*tipo)) {
                    const double x = q.x + pl.EccX, y = q.y + pl.EccY;
                    const TPunto3 testa{fl.X + x * ca - y * sa, fl.Y + x * sa + y * ca, z - h};
                    const TPunto3 piede{testa[0], testa[1], testa[2] - lp};
                    auto facce = c.Sezioni() && tipo->DiametroPalo > 0
                                     ? corlin::FacceCilindro(piede, testa, tipo->DiametroPalo / 2.0,
                                                             corlin::LatiCilindro)
                                     : std::vector<std::vector<TPunto3>>{};
                    if (facce.empty()) {
                        c.Segmento(testa, piede, F::SelElem_Pali, numero, d.Solida ? 4.0f : 2.0f);
                        continue;
                    }
                    const std::array<TPunto3, 2> asse{testa, piede};
                    c.Solido(facce, F::SelElem_Pali, numero, false, &asse);
                }
            }
        }

    // Structural nodes, from the joint records: in solid view the joint
    // panel (the column's plan size, down by the deepest beam), in wire
    // view (or without the panel's sizes) the 3D panel's sphere at the
    // joint.
    for (const auto& g : giunti) {
        TPunto3 p;
        if (!PuntoNodoVisVer(m, g.Piano, g.Nodo, p) || !c.Visibile(m, g.Piano, {g.Nodo}))
            continue;
        ++c.Elementi();
        const int32_t num = g.Num;
        c.Inizia(F::SelElem_NodiStru, num, g.Piano, g.Nodo, 0, g.Nodo, g.Nodo);
        // A joint strengthened with FRP or steel straps: outlined in its colour.
        uint32_t marca = 0;
        if (rinforzi && g.Nodo <= m.GestioneNodi.numElementi(g.Piano) &&
            !frpDisegnato(nubrel::TPortatoreFrp3D::Nodo, g.Piano, g.Nodo)) {
            const int t = TipoRinforzoVisVer(m, m.GestioneNodi.getNodo(g.Piano, g.Nodo).IdFrp);
            marca = t >= 0 ? c.Marca(t) : 0;
        }
        if (d.Solida && g.Bx > 0 && g.By > 0 && g.H > 0 && std::isfinite(g.Bx + g.By + g.H + g.Roll)) {
            if (const auto cen =
                    c.Cubo({p[0], p[1], p[2] - g.H}, g.H, g.Bx, g.By, g.Roll, F::SelElem_NodiStru, num, false, marca))
                c.CentriFrp[{static_cast<int>(nubrel::TPortatoreFrp3D::Nodo), g.Piano, g.Nodo}] = *cen;
            continue;
        }
        c.Sfera(p, d.Solida ? 25.0f : 30.0f, F::SelElem_NodiStru, num, marca);
    }
    c.Corrente = {};
    c.Rinforzi(m, frp);
    return c.Fine();
}

std::vector<std::array<double, 2>> ContornoSezioneRinforzataVisVer(const vantor2::Consolidamento_Record& r, double b,
                                                                  double h)
{
    if (!(b > 0) || !(h > 0) || !std::isfinite(b + h))
        return {};
    // What each kind adds, R[1]..R[4] in cm; a negative or unreadable
    // thickness adds nothing.
    std::array<double, 5> R{};
    for (int i = 1; i <= 4; ++i) {
        const double x = r.R[i];
        R[static_cast<std::size_t>(i)] = std::isfinite(x) && x > 0 ? x : 0.0;
    }
    const double xm = b / 2;
    double x0, y0, x1, y1;   // the added concrete's rectangle
    switch (r.Tipo) {
    case 15:   // column jacket: R1 on each side across b, R2 across h
        x0 = -R[1], x1 = b + R[1], y0 = -R[2], y1 = h + R[2];
        break;
    case 16:   // below and at the sides (R1 right, R2 left, R3 below) up to the slab (R4 from the top)
        x0 = -R[2], x1 = b + R[1], y0 = -R[3], y1 = h - std::min(R[4], h);
        break;
    case 17:   // enlarged all round: R1 right, R2 left, R3 above, R4 below
        x0 = -R[2], x1 = b + R[1], y0 = -R[4], y1 = h + R[3];
        break;
    case 18: {   // a jacket R1 wide about the axis, R2 above, R3 below
        const double w = R[1] > 0 ? R[1] : b;
        x0 = xm - w / 2, x1 = xm + w / 2, y0 = -R[3], y1 = h + R[2];
        break;
    }
    case 19:   // a rib R1 wide and R2 deep under a flat beam
        if (!(R[1] > 0) || !(R[2] > 0))
            return {};
        x0 = xm - R[1] / 2, x1 = xm + R[1] / 2, y0 = -R[2], y1 = 0;
        break;
    default: return {};
    }
    // Nothing added: no jacket, or one within the existing rectangle.
    if (!(x1 > x0) || !(y1 > y0) || (x0 >= -1e-9 && x1 <= b + 1e-9 && y0 >= -1e-9 && y1 <= h + 1e-9))
        return {};
    // The union of the two rectangles on the grid of their sides: the
    // cells inside, and their sides that face a cell outside, chained
    // counter-clockwise (the union is one piece: the added concrete always
    // touches the existing section).
    std::vector<double> xs{0, b, x0, x1}, ys{0, h, y0, y1};
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end(), [](double p, double q) { return std::fabs(p - q) < 1e-6; }),
                 v->end());
    }
    const int nx = static_cast<int>(xs.size()) - 1, ny = static_cast<int>(ys.size()) - 1;
    auto dentro = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= nx || j >= ny)
            return false;
        const double cx = (xs[static_cast<std::size_t>(i)] + xs[static_cast<std::size_t>(i) + 1]) / 2,
                     cy = (ys[static_cast<std::size_t>(j)] + ys[static_cast<std::size_t>(j) + 1]) / 2;
        return (cx > 0 && cx < b && cy > 0 && cy < h) || (cx > x0 && cx < x1 && cy > y0 && cy < y1);
    };
    // Sides from grid point to grid point, the inside on their left.
    std::map<std::pair<int, int>, std::pair<int, int>> lati;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            if (!dentro(i, j))
                continue;
            if (!dentro(i, j - 1))
                lati[{i, j}] = {i + 1, j};
            if (!dentro(i + 1, j))
                lati[{i + 1, j}] = {i + 1, j + 1};
            if (!dentro(i, j + 1))
                lati[{i + 1, j + 1}] = {i, j + 1};
            if (!dentro(i - 1, j))
                lati[{i, j + 1}] = {i, j};
        }
    if (lati.empty())
        return {};
    std::vector<std::pair<int, int>> giro;
    const auto inizio = lati.begin()->first;
    auto p = inizio;
    do {
        giro.push_back(p);
        const auto it = lati.find(p);
        if (it == lati.end() || giro.size() > lati.size())
            return {};
        p = it->second;
    } while (p != inizio);
    // Corners only.
    std::vector<std::array<double, 2>> out;
    const std::size_t n = giro.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& a = giro[(k + n - 1) % n];
        const auto& q = giro[k];
        const auto& c = giro[(k + 1) % n];
        const bool allineati = (a.first == q.first && q.first == c.first) || (a.second == q.second && q.second == c.second);
        if (!allineati)
            out.push_back({xs[static_cast<std::size_t>(q.first)], ys[static_cast<std::size_t>(q.second)]});
    }
    return out;
}

std::vector<std::array<std::array<double, 2>, 4>> PezziPareteForataVisVer(
    double l, double hIni, double hFin, const std::vector<std::array<double, 4>>& fori)
{
    std::vector<std::array<std::array<double, 2>, 4>> r;
    if (!(l > 0) || !std::isfinite(l) || !std::isfinite(hIni) || !std::isfinite(hFin))
        return r;
    auto alto = [&](double u) { return hIni + (hFin - hIni) * u / l; };
    std::vector<std::array<double, 4>> f;
    std::vector<double> tagli{0, l};
    for (const auto& q : fori) {
        const double u0 = std::clamp(std::min(q[0], q[2]), 0.0, l), u1 = std::clamp(std::max(q[0], q[2]), 0.0, l);
        const double v0 = std::max(std::min(q[1], q[3]), 0.0), v1 = std::max(q[1], q[3]);
        if (!(u1 > u0) || !(v1 > v0) || !std::isfinite(u0 + u1 + v0 + v1))
            continue;
        f.push_back({u0, v0, u1, v1});
        tagli.push_back(u0);
        tagli.push_back(u1);
    }
    std::sort(tagli.begin(), tagli.end());
    tagli.erase(std::unique(tagli.begin(), tagli.end()), tagli.end());
    for (std::size_t k = 0; k + 1 < tagli.size(); ++k) {
        const double ua = tagli[k], ub = tagli[k + 1];
        if (!(ub - ua > 1e-9))
            continue;
        const double ha = alto(ua), hb = alto(ub);
        // The openings crossing this strip, by their sill.
        std::vector<std::pair<double, double>> buchi;
        for (const auto& q : f)
            if (q[0] <= ua + 1e-9 && q[2] >= ub - 1e-9)
                buchi.push_back({q[1], q[3]});
        std::sort(buchi.begin(), buchi.end());
        double v = 0;
        for (const auto& [v0, v1] : buchi) {
            const double fondo = std::min({v0, ha, hb});
            if (fondo > v)
                r.push_back({{{ua, v}, {ub, v}, {ub, fondo}, {ua, fondo}}});
            v = std::max(v, v1);
        }
        // Up to the top, which may slope: nothing where an opening reaches it.
        if (ha > v && hb > v)
            r.push_back({{{ua, v}, {ub, v}, {ub, hb}, {ua, ha}}});
    }
    return r;
}

bool ForiSeparatiVisVer(double l, double hIni, double hFin, const std::vector<std::array<double, 4>>& fori)
{
    if (!(l > 0) || !std::isfinite(l + hIni + hFin))
        return false;
    auto alto = [&](double u) { return hIni + (hFin - hIni) * u / l; };
    constexpr double tol = 1e-9;
    std::vector<std::array<double, 4>> f;
    for (const auto& q : fori) {
        const double u0 = std::min(q[0], q[2]), u1 = std::max(q[0], q[2]), v0 = std::min(q[1], q[3]),
                     v1 = std::max(q[1], q[3]);
        if (!std::isfinite(u0 + u1 + v0 + v1) || u0 < -tol || u1 > l + tol || v0 < -tol ||
            v1 > std::min(alto(u0), alto(u1)) + tol)
            return false;
        for (const auto& g : f)
            if (u0 < g[2] - tol && g[0] < u1 - tol && v0 < g[3] - tol && g[1] < v1 - tol)
                return false;
        f.push_back({u0, v0, u1, v1});
    }
    return true;
}

std::vector<std::array<double, 2>> ArcoForoVisVer(double u0, double u1, double v, double freccia, int n)
{
    std::vector<std::array<double, 2>> r;
    const double c = (u1 - u0) / 2;
    if (!(c > 0) || !(freccia > 0) || n < 2 || !std::isfinite(c + v + freccia))
        return r;
    // A rise beyond half the span would turn the arch back over the
    // opening: drawn as the half circle.
    const double f = std::min(freccia, c);
    const double raggio = (c * c + f * f) / (2 * f), um = u0 + c, vc = v + f - raggio;
    for (int k = 0; k <= n; ++k) {
        const double u = u0 + (u1 - u0) * k / n, x = u - um;
        const double y = k == 0 || k == n ? v : vc + std::sqrt(std::max(raggio * raggio - x * x, 0.0));
        r.push_back({u, y});
    }
    return r;
}

int32_t ElementoSottoPuntoVisVer(const TScenaVisVer& s, const corlin::TCameraPlot& cam, int w, int h, double x,
                                 double y)
{
    const auto& sc = s.Scena;
    const corlin::TProiettorePlot pr(cam, sc.Minimo, sc.Massimo, w, h);
    int32_t migliore = 0;
    double profMigliore = -std::numeric_limits<double>::max();
    double distMigliore = std::numeric_limits<double>::max();
    // Segments: within a few pixels of the line, the nearest to the viewer.
    for (std::size_t i = 0; i < sc.Segmenti.size() && i < s.IdSegmenti.size(); ++i) {
        if (s.IdSegmenti[i] == 0)
            continue;
        const auto& g = sc.Segmenti[i];
        const auto a = pr(g.a);
        const auto b = pr(g.b);
        const double dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - a[0]) * dx + (y - a[1]) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double px = a[0] + t * dx - x, py = a[1] + t * dy - y;
        double dist = std::sqrt(px * px + py * py);
        if (dist > std::max(4.0, g.spessore / 2.0 + 2.0))
            continue;
        // A dot (the 3D panel's sphere: a joint, a hinge) is drawn over the
        // lines through it: anywhere within it, it is picked before them.
        if (g.a == g.b)
            dist = -2.0;
        TPunto3 m{};
        for (std::size_t k = 0; k < 3; ++k)
            m[k] = g.a[k] + t * (g.b[k] - g.a[k]);
        const double prof = pr.Profondita(m);
        if (dist < distMigliore - 1.0 || (std::fabs(dist - distMigliore) <= 1.0 && prof > profMigliore)) {
            migliore = s.IdSegmenti[i];
            distMigliore = dist;
            profMigliore = prof;
        }
    }
    if (migliore != 0)
        return migliore;
    // Faces: the nearest that holds the point.
    int32_t idTrasparente = 0;
    double profTrasparente = -std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < sc.Poligoni.size() && i < s.IdPoligoni.size(); ++i) {
        const auto& f = sc.Poligoni[i];
        if (s.IdPoligoni[i] == 0 || !f.Riempito)
            continue;
        // A face of a solid turned away is not drawn: the front one picks.
        if (i < s.Chiuse.size() && (s.Chiuse[i] == 1 || s.Chiuse[i] == 2) && !pr.FacciaVisibile(f.p))
            continue;
        bool dentro = false;
        const std::size_t n = f.p.size();
        for (std::size_t a = 0, b = n - 1; a < n; b = a++) {
            const auto pa = pr(f.p[a]);
            const auto pb = pr(f.p[b]);
            if ((pa[1] > y) != (pb[1] > y) && x < (pb[0] - pa[0]) * (y - pa[1]) / (pb[1] - pa[1]) + pa[0])
                dentro = !dentro;
        }
        if (!dentro)
            continue;
        // A see-through slab (a floor, a raft, a balcony) lets the member
        // under it be picked through it: it counts only where no opaque
        // face holds the point.
        const bool trasparente = (f.colore >> 24) <= 0xB0;
        const double prof = pr.Profondita(f.Centro);
        if (trasparente) {
            if (prof > profTrasparente) {
                profTrasparente = prof;
                idTrasparente = s.IdPoligoni[i];
            }
        } else if (prof > profMigliore) {
            profMigliore = prof;
            migliore = s.IdPoligoni[i];
        }
    }
    return migliore != 0 ? migliore : idTrasparente;
}

std::vector<std::string> ElencoPianiVisVer(const nubrel::TInputMovra& m)
{
    std::vector<std::string> r{"Tutti i piani"};
    const int n = std::clamp(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 0, nubrel::MaxPiani);
    for (int s = 0; s <= n; ++s)
        r.push_back("Piano " + std::to_string(s));
    return r;
}

std::vector<std::string> ElencoTelaiVisVer(const nubrel::TInputMovra& m)
{
    std::vector<std::string> r{"Tutti i telai"};
    for (int i = 1; i <= m.Telai.numElems(); ++i)
        r.push_back("Telaio " + std::to_string(i));
    return r;
}

const std::array<const char*, 7>& NomiVisteAssiVisVer()
{
    static const std::array<const char*, 7> n = {"Vista 3D",      "Vista dall'alto", "Vista dal basso", "Vista da X+",
                                                 "Vista da X-",   "Vista da Y+",     "Vista da Y-"};
    return n;
}

void VistaDaAssiVisVer(corlin::TCameraPlot& cam, TVistaAssiVisVer v)
{
    // The camera looks at the centre from the direction (azimuth,
    // elevation): azimuth 0 on the X+ side, 90 on the Y+ side.
    using V = TVistaAssiVisVer;
    switch (v) {
    case V::Assonometrica: cam.Azimut = -60, cam.Elevazione = 25; break;
    case V::DallAlto: cam.Azimut = -90, cam.Elevazione = 90; break;
    case V::DalBasso: cam.Azimut = -90, cam.Elevazione = -90; break;
    case V::DaXPiu: cam.Azimut = 0, cam.Elevazione = 0; break;
    case V::DaXMeno: cam.Azimut = 180, cam.Elevazione = 0; break;
    case V::DaYPiu: cam.Azimut = 90, cam.Elevazione = 0; break;
    case V::DaYMeno: cam.Azimut = -90, cam.Elevazione = 0; break;
    }
    AdattaVisVer(cam);
}

void ZoomVisVer(corlin::TCameraPlot& cam, double fattore)
{
    if (!(fattore > 0) || !std::isfinite(fattore))
        return;
    const double z = std::clamp(cam.Zoom * fattore, 0.05, 200.0);
    // The pan scales with the picture, so that the centre stays where it is.
    const double k = z / cam.Zoom;
    cam.PanX *= k;
    cam.PanY *= k;
    cam.Zoom = z;
}

void PanVisVer(corlin::TCameraPlot& cam, double dx, double dy)
{
    cam.PanX += dx;
    cam.PanY += dy;
}

void RuotaVisVer(corlin::TCameraPlot& cam, double dAzimut, double dElevazione)
{
    double a = std::fmod(cam.Azimut + dAzimut, 360.0);
    if (a > 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    cam.Azimut = a;
    cam.Elevazione = std::clamp(cam.Elevazione + dElevazione, -90.0, 90.0);
}

void AdattaVisVer(corlin::TCameraPlot& cam)
{
    cam.Zoom = 1.0;
    cam.PanX = cam.PanY = 0;
}

void TIngombroVisVer::AggiornaIngombroPunto(const corlin::TPunto3& p)
{
    MinIngX = std::min(MinIngX, p[0]);
    MinIngY = std::min(MinIngY, p[1]);
    MinIngZ = std::min(MinIngZ, p[2]);
    MaxIngX = std::max(MaxIngX, p[0]);
    MaxIngY = std::max(MaxIngY, p[1]);
    MaxIngZ = std::max(MaxIngZ, p[2]);
}

void TIngombroVisVer::AggiornaIngombroSezione(const corlin::TPunto3& p, double h, double d)
{
    AggiornaIngombroPunto({p[0] - h, p[1] - h, p[2] - d});
    AggiornaIngombroPunto({p[0] + h, p[1] - h, p[2] - d});
    AggiornaIngombroPunto({p[0] + h, p[1] + h, p[2] - d});
    AggiornaIngombroPunto({p[0] - h, p[1] + h, p[2] - d});
}

void IngombroModelloVisVer(const nubrel::TInputMovra& m, TIngombroVisVer& ing)
{
    const auto& aste = m.GestioneAste;
    const auto& tip = m.EditorTipologie;
    for (int s = 0; s <= aste.numPiani(); ++s)
        for (int n = 1; n <= aste.numElementi(s); ++n) {
            const auto& a = aste.Elem(s, n).Asta;
            TPunto3 p1, p2;
            if (!PuntoNodoVisVer(m, a.Piano1, a.Filo1, p1) || !PuntoNodoVisVer(m, a.Piano2, a.Filo2, p2))
                continue;
            ing.AggiornaIngombroPunto(p1);
            ing.AggiornaIngombroPunto(p2);
            // A beam's section hangs below its nodes.
            if (nubrel::AstaOrizzontale(a.TipoAsta) && a.Sezione >= 1 && a.Sezione <= tip.numTipologie()) {
                const auto& sz = tip.Tipologia(a.Sezione);
                const double b = sz.D[1], hh = vantor2::FormaTipologia(sz.Forma) == vantor2::TFormaTipologia::Circolare ? sz.D[1] : sz.D[2];
                const double h = std::max(b, hh) / 2;
                ing.AggiornaIngombroSezione(p1, h, hh);
                ing.AggiornaIngombroSezione(p2, h, hh);
            }
        }
    const auto& muri = m.Muri;
    for (int s = 0; s <= muri.numPiani(); ++s)
        for (int n = 1; n <= muri.numElementi(s); ++n) {
            const auto& w = muri.Elem(s, n);
            for (const int f : {w.Filo1, w.Filo2})
                for (const int q : {s, s - 1}) {
                    TPunto3 p;
                    if (q >= 0 && PuntoNodoVisVer(m, q, f, p))
                        ing.AggiornaIngombroPunto(p);
                }
        }
    for (const auto* solai : {&m.SolaiPlatee, &m.SolaiMaglie})
        for (int s = 0; s <= solai->numPiani(); ++s)
            for (int n = 1; n <= solai->numElementi(s); ++n) {
                const auto& sol = solai->Elem(s, n);
                const int nv = std::min<int>(sol.NumVertici, std::min(30, nubrel::TSol::MaxVertici));
                for (int i = 1; i <= nv; ++i) {
                    TPunto3 p;
                    if (PuntoNodoVisVer(m, s, sol.Vertici[i], p))
                        ing.AggiornaIngombroPunto(p);
                }
            }
    for (int s = 0; s <= m.GestioneNodi.numPiani(); ++s)
        for (int n = 1; n <= m.GestioneNodi.numElementi(s); ++n) {
            const auto nodo = m.GestioneNodi.getNodo(s, n);
            // Nodes carrying a plinth (the free ones lie on members already
            // counted).
            if (nodo.TipoPlinto > 0)
                ing.AggiornaIngombroPunto({nodo.X, nodo.Y, nodo.Z});
        }
}

} // namespace checks

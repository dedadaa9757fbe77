#include "calcrun/pushover/UPushoverVistaFrame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calcrun/pushover/UPushoverVista3D.h"
#include "checks/view/UFrameVis3D.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/Panel3d.h"

namespace calcrun {

namespace {

using corlin::TPunto3;

bool NodoValidoFrameNL(const TModelloPushover& m, int k) { return k >= 1 && std::size_t(k) < m.Nodi.size(); }

uint32_t ColoreStadioFrameNL(uint8_t stadio)
{
    return stadio < corlin::NumStadiNl ? 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[stadio].Colore : 0xFF000000u;
}

class TCostruttoreFrameNL {
public:
    explicit TCostruttoreFrameNL(TScenaFrameNL& r) : r_(r) {}

    void Linea(const TPunto3& a, const TPunto3& b, uint32_t colore, float spessore, int32_t id)
    {
        r_.Scena.Segmenti.push_back({a, b, colore, spessore});
        r_.IdSegmenti.push_back(id);
    }
    void Faccia(std::vector<TPunto3> p, uint32_t colore, const TPunto3& centro, int32_t id)
    {
        corlin::TPoligonoPlot f;
        f.p = std::move(p);
        f.colore = colore;
        f.Centro = centro;
        r_.Scena.Poligoni.push_back(std::move(f));
        r_.IdPoligoni.push_back(id);
    }
    // A hinge or a monitored node: the 3D panel's sphere, a dot of its
    // size (larger when `evidenziata`), drawn over the faces, so that it
    // shows over the cylinder of the picked member it sits in.
    void Sfera(const TPunto3& c, double raggio, uint32_t colore, int32_t id, bool evidenziata = false)
    {
        corlin::TScenaPanel3D sc;
        corlin::DisegnaSfera(sc, id, c, colore, static_cast<float>(raggio), evidenziata, 0, 0);
        for (const auto& g : corlin::ScenaPlot(sc).Segmenti)
            Linea(g.a, g.b, g.colore, g.spessore, id);
    }
    void Croce(const TPunto3& c, double mezzo, uint32_t colore, int32_t id)
    {
        for (std::size_t k = 0; k < 3; ++k) {
            TPunto3 a = c, b = c;
            a[k] -= mezzo;
            b[k] += mezzo;
            Linea(a, b, colore, 1.5f, id);
        }
    }
    // The side of a cylinder of the frame's facets around the segment a-b:
    // the 3D panel's cylinder without its ends, so that the member inside
    // reads through the open tube from any side.
    void Cilindro(const TPunto3& a, const TPunto3& b, double raggio, uint32_t colore, int32_t id)
    {
        auto facce = corlin::FacceCilindro(a, b, raggio, FacetteCerniereFrameNL);
        if (facce.size() < std::size_t(FacetteCerniereFrameNL))
            return;
        const TPunto3 centro{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
        for (int k = 0; k < FacetteCerniereFrameNL; ++k)
            Faccia(std::move(facce[std::size_t(k)]), colore, centro, id);
    }

private:
    TScenaFrameNL& r_;
};

} // namespace

std::array<bool, corlin::NumStadiNl> StadiVisibiliDaFiltroFrameNL(const std::array<uint8_t, 11>& filtro)
{
    std::array<bool, corlin::NumStadiNl> v{};
    for (std::size_t s = 0; s < filtro.size(); ++s)
        v[s] = filtro[s] != 0;
    v[11] = true;
    return v;
}

TScenaFrameNL ScenaFrameNonLineare(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                   const TOpzioniFrameNL& o)
{
    TScenaFrameNL r;
    TCostruttoreFrameNL c(r);
    const bool spostamenti = !d.ValNodiNL.empty();
    const double k = spostamenti ? AmplificazioneFrameNL : 0.0;
    // The pushover's own scene of the step gives the title, the scale and
    // the model's box; the frame draws the members itself.
    r.Scena = ScenaDeformataPushover(m, d, AmplificazioneFrameNL);
    r.Scena.Segmenti.clear();
    r.Scena.Poligoni.clear();
    auto indeformata = [&](int n) {
        const auto& q = m.Nodi[std::size_t(n)];
        return TPunto3{q.X, q.Y, q.Z};
    };
    auto deformata = [&](int n) {
        const TPunto3 q = indeformata(n);
        const TPunto3 u = spostamenti ? SpostamentoNodoPushover(m, d, n) : TPunto3{0, 0, 0};
        TPunto3 p{q[0] + k * u[0], q[1] + k * u[1], q[2] + k * u[2]};
        for (double& v : p)
            if (!std::isfinite(v))
                return q;
        return p;
    };
    const bool puntoni = o.Tamponamenti || o.StadiVisibili[9] || o.StadiVisibili[10];
    auto disegnata = [&](const TAstaPushover& a) {
        return NodoValidoFrameNL(m, a.NodoI) && NodoValidoFrameNL(m, a.NodoJ) &&
               (a.Ruolo != TRuoloAstaPushover::Puntone || puntoni);
    };
    // The model as it was, under the shape.
    if (spostamenti)
        for (std::size_t i = 1; i < m.Aste.size(); ++i)
            if (disegnata(m.Aste[i]))
                c.Linea(indeformata(m.Aste[i].NodoI), indeformata(m.Aste[i].NodoJ), ColoreIndeformataFrameNL, 1.0f, 0);

    // The control node at its reference position moved by the amplified
    // displacement of its node or of its rigid floor's master; a control
    // point made of several nodes shows each of them where it moved.
    if (spostamenti && d.NodoControllo >= 1) {
        const bool master = d.ControlloSuMaster != 0;
        const auto& tag = master ? d.TagMasterNL : d.TagNodiNL;
        const auto& val = master ? d.ValMasterNL : d.ValNodiNL;
        for (std::size_t n = 1; n < tag.size() && n < val.size(); ++n)
            if (tag[n] == d.NodoControllo) {
                r.NodoControllo = true;
                r.PosizioneControllo = {d.XControllo + k * val[n][0], d.YControllo + k * val[n][1],
                                        d.ZControllo + k * val[n][2]};
                c.Sfera(r.PosizioneControllo, RaggioCerniereFrameNL, ColoreNodoControlloFrameNL, 0);
                break;
            }
    } else if (spostamenti) {
        for (const int32_t t : d.NodiMultiNodo)
            for (std::size_t n = 1; n < d.TagNodiNL.size() && n < m.Nodi.size(); ++n)
                if (t >= 1 && d.TagNodiNL[n] == t) {
                    const TPunto3 p = deformata(int(n));
                    r.NodiMonitorati.push_back(p);
                    c.Sfera(p, RaggioCerniereFrameNL, ColoreNodoControlloFrameNL, 0);
                    break;
                }
    }

    for (std::size_t i = 1; i < m.Aste.size(); ++i) {
        const auto& a = m.Aste[i];
        // A beam left out of the fibre model has no shape of its own: its
        // grey copy shows where it is.
        if (!disegnata(a) || (a.Tipo == 3 && !a.Pilastro))
            continue;
        const int32_t g = int32_t(i);
        const TPunto3 pi = deformata(a.NodoI), pj = deformata(a.NodoJ);
        const corlin::TStadiElementoNL st = i < d.StadiElementi.size() ? d.StadiElementi[i] : corlin::TStadiElementoNL{};
        uint32_t colore = ColoreDeformataFrameNL;
        float spessore = 2.0f;
        // An infill strut that failed: crushing (1) or tension (2).
        if (st[2] == 1 || st[2] == 2) {
            const uint8_t s = st[2] == 1 ? 9 : 10;
            r.StadiPresenti[s] = true;
            colore = ColoreStadioFrameNL(s);
            spessore = 3.0f;
        }
        const bool scelta = o.AstaSelezionata == g;
        if (scelta) {
            colore = ColoreAstaSceltaFrameNL;
            c.Cilindro(pi, pj, RaggioCerniereFrameNL, ColoreCilindroFrameNL, BaseIdCernieraIFrameNL + g);
        }
        c.Linea(pi, pj, colore, spessore, g);
        if (!spostamenti || i >= d.StadiElementi.size())
            continue;
        // A hinge a fifth of the member in from each end past the elastic
        // stage, when its stage is shown.
        for (int e = 0; e < 2; ++e) {
            const uint8_t s = st[std::size_t(e)];
            if (s == 0 || s >= corlin::NumStadiNl || !o.StadiVisibili[s])
                continue;
            const TPunto3& da = e == 0 ? pi : pj;
            const TPunto3& verso = e == 0 ? pj : pi;
            TCernieraFrameNL h;
            h.Centro = {da[0] + (verso[0] - da[0]) / 5, da[1] + (verso[1] - da[1]) / 5,
                        da[2] + (verso[2] - da[2]) / 5};
            h.Colore = ColoreStadioFrameNL(s);
            h.Stadio = s;
            h.Asta = g;
            h.Estremo = e;
            h.Id = (e == 0 ? BaseIdCernieraIFrameNL : BaseIdCernieraJFrameNL) + g;
            h.Selezionata = (o.IdSelezionato != 0 && o.IdSelezionato == h.Id) ||
                            (scelta && o.EstremoSelezionato && o.Estremo == e + 1);
            h.Raggio = h.Selezionata ? RaggioCernieraSceltaFrameNL : RaggioCerniereFrameNL;
            r.StadiPresenti[s] = true;
            c.Sfera(h.Centro, h.Raggio, h.Colore, h.Id, h.Selezionata);
            if (o.Croce)
                c.Croce(h.Centro, h.Raggio, h.Colore, h.Id);
            r.Cerniere.push_back(h);
        }
    }
    return r;
}

int32_t CernieraSottoPuntoFrameNL(const std::vector<TCernieraFrameNL>& cerniere, const corlin::TCameraPlot& cam,
                                  const corlin::TPunto3& min, const corlin::TPunto3& max, int w, int h, double x,
                                  double y)
{
    if (cerniere.empty())
        return 0;
    const corlin::TProiettorePlot pr(cam, min, max, w, h);
    int32_t migliore = 0;
    double profMigliore = -std::numeric_limits<double>::max();
    for (const auto& c : cerniere) {
        const auto p = pr(c.Centro);
        // The sphere's radius on the picture: the farthest of its six
        // extreme points from its centre's image.
        double rp = 0;
        for (std::size_t k = 0; k < 3; ++k)
            for (const double verso : {-1.0, 1.0}) {
                TPunto3 q = c.Centro;
                q[k] += verso * c.Raggio;
                const auto pq = pr(q);
                rp = std::max(rp, std::hypot(pq[0] - p[0], pq[1] - p[1]));
            }
        // At least the dot the panel draws it as.
        const double punto = corlin::PuntoSfera(static_cast<float>(c.Raggio), c.Selezionata) / 2.0;
        if (std::hypot(x - p[0], y - p[1]) > std::max({rp, punto, 3.0}))
            continue;
        const double prof = pr.Profondita(c.Centro);
        if (prof > profMigliore) {
            profMigliore = prof;
            migliore = c.Id;
        }
    }
    return migliore;
}

TSceltaFrameNL SceltaDaIdFrameNL(const std::vector<TCernieraFrameNL>& cerniere, int32_t id)
{
    TSceltaFrameNL s;
    if (id <= 0)
        return s;
    checks::TTipoElemVisRisultati t{};
    int32_t num = 0;
    checks::DecodificaSelezioneVis3D(id, t, num);
    s.Tipo = int(t);
    s.Asta = num;
    for (const auto& c : cerniere)
        if (c.Id == id) {
            s.Asta = c.Asta;
            s.Estremo = c.Estremo + 1;
            break;
        }
    return s;
}

TModelloPushover GeometriaFrameNL(const TModelloPushover& m)
{
    TModelloPushover g;
    g.Nodi = m.Nodi;
    g.Master = m.Master;
    g.NumPiani = m.NumPiani;
    g.Aste.assign(m.Aste.size(), {});
    for (std::size_t i = 0; i < m.Aste.size(); ++i) {
        auto& a = g.Aste[i];
        a.NodoI = m.Aste[i].NodoI;
        a.NodoJ = m.Aste[i].NodoJ;
        a.Ruolo = m.Aste[i].Ruolo;
        a.Tipo = m.Aste[i].Tipo;
        a.Pilastro = m.Aste[i].Pilastro;
        a.AstaModello = m.Aste[i].AstaModello;
    }
    return g;
}

} // namespace calcrun

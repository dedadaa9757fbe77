#include "drawings/solai/UStrisciaSolaio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "checks/floors/UVerificaSolai.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::solai {

namespace {

// The part of the plan outline `p` on the side of the line x nx + y ny = t
// where that product is at least t (`sopra`) or at most t: a polygon clip
// against one half-plane, which keeps a non-convex outline's area.
std::vector<std::pair<double, double>> TagliaSemipiano(const std::vector<std::pair<double, double>>& p, double nx,
                                                        double ny, double t, bool sopra)
{
    std::vector<std::pair<double, double>> r;
    auto dentro = [&](const std::pair<double, double>& q) {
        const double v = q.first * nx + q.second * ny - t;
        return sopra ? v >= 0 : v <= 0;
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const bool da = dentro(a), db = dentro(b);
        if (da) r.push_back(a);
        if (da != db) {
            const double va = a.first * nx + a.second * ny - t, vb = b.first * nx + b.second * ny - t;
            const double k = va / (va - vb);
            r.push_back({a.first + k * (b.first - a.first), a.second + k * (b.second - a.second)});
        }
    }
    return r;
}

// The area of the outline `p` between the lines x nx + y ny = t1 and = t2.
double AreaFascia(const std::vector<std::pair<double, double>>& p, double nx, double ny, double t1, double t2)
{
    const auto q = TagliaSemipiano(TagliaSemipiano(p, nx, ny, t1, true), nx, ny, t2, false);
    double a = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const auto& u = q[i];
        const auto& v = q[(i + 1) % q.size()];
        a += u.first * v.second - v.first * u.second;
    }
    return std::abs(a) / 2;
}

int16_t Lunghezza16(int32_t v)
{
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max())
        throw vantor::ERangeError("lunghezza di un ferro del solaio fuori campo: " + std::to_string(v) + " cm");
    return static_cast<int16_t>(v);
}

void Gruppo(TArmSolaio& a, TGruppoSolaio g, int numero, int diametro, int32_t luce = 0)
{
    auto& r = a[g];
    r.Ferri[0].Numero = numero;
    r.Ferri[0].Diametro = diametro;
    r.Ferri[1].Numero = r.Ferri[1].Diametro = 0;
    r.Luce = Lunghezza16(luce);
}

// The element of the model under a support: the beam carrying the floor's
// load line `carico` (the one of the load, or one on the same grid lines),
// else the wall on those grid lines; 0 when neither.
int ElementoAppoggio(const nubrel::TInputMovra& m, int piano, int carico)
{
    if (piano < 0 || carico < 1 || carico > m.Carichi.numElementi(piano))
        return 0;
    const auto c = m.Carichi.getCarico(carico, piano);
    const auto stessiFili = [&c](int f1, int f2) {
        return (f1 == c.Filo1 && f2 == c.Filo2) || (f1 == c.Filo2 && f2 == c.Filo1);
    };
    for (int j = 1; j <= m.Travi.numElementi(piano); ++j) {
        const auto t = m.Travi.getTrave(j, piano);
        if (t.Carico == carico || stessiFili(t.Filo1, t.Filo2))
            return j;
    }
    for (int j = 1; j <= m.Muri.numElementi(piano); ++j) {
        const auto w = m.Muri.getMuro(j, piano);
        if (stessiFili(w.Filo1, w.Filo2))
            return -j;
    }
    return 0;
}

} // namespace

TArmSolaio FerriCampataSolaio(const checkdata::TVerificaCampataSolaio& e)
{
    TArmSolaio a{};
    Gruppo(a, DirSup, e.num_FerriLongSup, e.f1);
    Gruppo(a, MonSupSX, e.num_MonconeSx, e.f1, e.lung_MonconeSx);
    Gruppo(a, MonSupDX, e.num_MonconeDx, e.f1, e.lung_MonconeDx);
    Gruppo(a, AncSupSX, e.num_AncoraggioSx, e.f1_Ancoraggi, e.lung_AncoraggioSx);
    Gruppo(a, AncSupDX, e.num_AncoraggioDx, e.f1_Ancoraggi, e.lung_AncoraggioDx);
    Gruppo(a, Sagomati, e.num_Sag, e.f1);
    a[Sagomati].LuceSX = Lunghezza16(e.lung_SagSx);
    a[Sagomati].LuceDX = Lunghezza16(e.lung_SagDx);
    Gruppo(a, AncInfSX, e.num_AncoraggioSx_inf, e.f1_Ancoraggi, e.lung_AncoraggioSx_inf);
    Gruppo(a, AncInfDX, e.num_AncoraggioDx_inf, e.f1_Ancoraggi, e.lung_AncoraggioDx_inf);
    Gruppo(a, MonInfSX, e.num_MonconeSx_inf, e.f1, e.lung_MonconeSx_inf);
    Gruppo(a, MonInfDX, e.num_MonconeDx_inf, e.f1, e.lung_MonconeDx_inf);
    Gruppo(a, DirInf, e.num_FerriLongInf, e.f1);
    return a;
}

TStrisciaSolaio GeneraTelaio(const nubrel::TInputMovra& m, const checkdata::TSolaiTraveContinua& tr)
{
    TStrisciaSolaio s;
    s.NumSchema = tr.NumSchema;
    s.Piano = tr.Piano;
    s.NumMaterSolaio = tr.NumMaterSolaio;
    s.Esito = tr.EsitoVerifica;
    const int na = std::clamp(tr.numAppoggi, 0, checkdata::TSolaiTraveContinua::MaxAste);
    if (na < 1)
        return s;
    struct TPunto3 {
        double x, y, z;
    };
    std::vector<TPunto3> p;
    const auto& a1 = tr.appoggi[1];
    const auto& an = tr.appoggi[na];
    // A cantilever's free end lies its length beyond its support, on the
    // strip's line (away from the next support), at the support's level.
    auto estremo = [&](const nubrel::TSolaiATrContAppoggio& da, const nubrel::TSolaiATrContAppoggio* verso,
                       float luce) {
        double dx = 1, dy = 0;
        if (verso) {
            const double ex = da.X - verso->X, ey = da.Y - verso->Y, l = std::hypot(ex, ey);
            if (l > 0) dx = ex / l, dy = ey / l;
        } else if (&da == &an) {
            dx = 1;
        } else {
            dx = -1;
        }
        return TPunto3{da.X + luce * dx, da.Y + luce * dy, da.Z};
    };
    // Widths and depths of the supports as the strip's checks took them.
    auto st = std::make_unique<nubrel::TSolaiATrCont>();
    st->NumAppoggi = na;
    for (int i = 1; i <= na; ++i)
        st->Appoggi[i] = tr.appoggi[i];
    st->SbalzoSx = tr.sbalzi[1];
    st->SbalzoDx = tr.sbalzi[2];
    st->TipoSolaio = tr.NumMaterSolaio;
    st->Piano = tr.Piano;
    const auto dati = checks::DatiStrisciaDaModello(m, *st, tr.NumMaterSolaio, tr.Piano, false);
    auto appoggio = [&](int i) {
        const auto& r = tr.appoggi[i];
        TAppoggioSolaio e;
        e.Larghezza = dati.Calcolo.Solaio.Appoggi[i].Larghezza;
        e.NumeroElemento = ElementoAppoggio(m, tr.Piano, r.NumElemento);
        if (e.NumeroElemento >= 1) {
            e.Nome = "T" + std::to_string(e.NumeroElemento);
            e.Altezza = dati.Calcolo.Solaio.Appoggi[i].AltezzaAppoggio;
        } else {
            if (e.NumeroElemento < 0)
                e.Nome = "P" + std::to_string(-e.NumeroElemento);
            e.Altezza = 20;
        }
        e.Quota = r.Z;
        return e;
    };
    const bool sx = tr.sbalzi[1].Esiste != 0 && tr.sbalzi[1].Luce > 0;
    const bool dx = tr.sbalzi[2].Esiste != 0 && tr.sbalzi[2].Luce > 0;
    if (sx) {
        p.push_back(estremo(a1, na > 1 ? &tr.appoggi[2] : nullptr, tr.sbalzi[1].Luce));
        TAppoggioSolaio e;
        e.Quota = a1.Z;
        s.Appoggi.push_back(e);
    }
    for (int i = 1; i <= na; ++i) {
        const auto& r = tr.appoggi[i];
        p.push_back({r.X, r.Y, r.Z});
        s.Appoggi.push_back(appoggio(i));
    }
    if (dx) {
        p.push_back(estremo(an, na > 1 ? &tr.appoggi[na - 1] : nullptr, tr.sbalzi[2].Luce));
        TAppoggioSolaio e;
        e.Quota = an.Z;
        s.Appoggi.push_back(e);
    }
    for (const auto& e : s.Appoggi)
        s.QuotaMinima = std::min(s.QuotaMinima, e.Quota);
    s.PuntiAppoggio.push_back({s.Appoggi[0].Larghezza / 2, s.Appoggi[0].Quota});
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double pianta = std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y), dz = p[i + 1].z - p[i].z;
        TCampataSolaio c;
        c.Lunghezza = static_cast<float>(std::hypot(pianta, dz));
        c.Angolo = static_cast<float>(std::atan2(dz, pianta));
        s.GeometriaCampate.push_back(c);
        const auto& q = s.PuntiAppoggio.back();
        s.PuntiAppoggio.push_back({static_cast<float>(q.X + pianta), static_cast<float>(q.Y + dz)});
    }
    s.Campate.assign(s.GeometriaCampate.size(), TArmSolaio{});
    s.EsitiCampate.assign(s.GeometriaCampate.size(), 0);
    for (std::size_t i = 0; i < s.GeometriaCampate.size() && i < 30; ++i)
        s.EsitiCampate[i] = tr.EsitiCamp[static_cast<int>(i) + 1];
    return s;
}

std::vector<int> NervatureCampateSolaio(const nubrel::TInputMovra& m, const checkdata::TSolaiTraveContinua& tr)
{
    const int na = std::clamp<int>(tr.numAppoggi, 0, checkdata::TSolaiTraveContinua::MaxAste);
    const float passo = checkdata::InterasseNervatureSolaio(m.DatiGenModello.getTipoSolaio(tr.NumMaterSolaio).Solaio);
    auto nervature = [&](double larghezza) {
        if (larghezza <= 0 || passo <= 0)
            return 0;
        // A hair over a whole number of modules is no further rib.
        return static_cast<int>(std::ceil(larghezza / passo - 1e-3));
    };
    std::vector<int> out;
    if (na < 1)
        return out;
    if (tr.sbalzi[1].Esiste != 0 && tr.sbalzi[1].Luce > 0)
        out.push_back(nervature(tr.appoggi[1].Larghezza));
    for (int i = 1; i < na; ++i) {
        const auto& a = tr.appoggi[i];
        const auto& b = tr.appoggi[i + 1];
        double larghezza = a.Larghezza;
        const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
        if (a.Filo > 0 && a.Filo <= m.SolaiMaglie.numElementi(tr.Piano) && l > 0) {
            const double nx = -dy / l, ny = dx / l;
            double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
            std::vector<std::pair<double, double>> maglia;
            for (const auto& p : m.SolaiMaglie.getPoligono2D(a.Filo, tr.Piano)) {
                const double t = p.X * nx + p.Y * ny;
                lo = std::min(lo, t);
                hi = std::max(hi, t);
                maglia.push_back({p.X, p.Y});
            }
            if (hi > lo) {
                larghezza = a.Larghezza > 0 ? std::min<double>(hi - lo, a.Larghezza) : hi - lo;
                // Ribs run along the span, each as long as the bay is there,
                // and the strip's rib is the span's length: where the bay is
                // not a rectangle on the span, the band of bay the span
                // carries (its width about the strip's line, kept inside the
                // bay) counts as many of the strip's ribs as its area holds.
                double t1 = (a.X * nx + a.Y * ny) - larghezza / 2;
                t1 = std::clamp(t1, lo, hi - larghezza);
                const double area = AreaFascia(maglia, nx, ny, t1, t1 + larghezza);
                if (area > 0) {
                    const double f = area / (larghezza * l);
                    // A rectangle on the span keeps its width to the last bit.
                    if (std::abs(f - 1) > 1e-4) larghezza *= f;
                }
            }
        }
        out.push_back(nervature(larghezza));
    }
    if (tr.sbalzi[2].Esiste != 0 && tr.sbalzi[2].Luce > 0)
        out.push_back(nervature(tr.appoggi[na].Larghezza));
    return out;
}

bool FerriProgettatiSolaio(uint8_t t) { return t == 0 || t == 1 || t == 4 || t == 9 || t == 12; }

std::string NotaSolaioSenzaFerri(uint8_t t)
{
    switch (t) {
    case 5: return "Solaio a secco in lamiera grecata non collaborante: nessuna armatura da disegnare";
    case 8: return "Solaio a secco in profilati di acciaio: nessuna armatura da disegnare";
    case 10:
    case 13: return "Solaio a secco in legno: nessuna armatura da disegnare";
    case 2: return "Solaio in lamiera grecata collaborante: armature non progettate dalle verifiche, non disegnate";
    case 6:
    case 7: return "Solaio a predalles: armature non progettate dalle verifiche, non disegnate";
    case 11: return "Solaio in putrelle e tavelloni: armature non progettate dalle verifiche, non disegnate";
    default:
        return "Solaio di tipo " + std::to_string(t) + ": armature non progettate dalle verifiche, non disegnate";
    }
}

void AssegnaFerriTravettiSolaio(TStrisciaSolaio& s, uint8_t tipoSolaio,
                                const std::vector<checkdata::TVerificaCampataSolaio>& voci)
{
    const bool dalleVerifiche = FerriProgettatiSolaio(tipoSolaio);
    s.Campate.assign(s.GeometriaCampate.size(), TArmSolaio{});
    if (!dalleVerifiche)
        return;
    for (std::size_t i = 0; i < s.GeometriaCampate.size(); ++i) {
        if (i + 1 >= voci.size())
            throw vantor::EMovra("Striscia di solaio " + std::to_string(s.NumSchema) + ": la campata " +
                                 std::to_string(i + 1) + " non ha risultati di verifica");
        s.Campate[i] = FerriCampataSolaio(voci[i + 1]);
    }
}

std::vector<checkdata::TVerificaCampataSolaio> VociVerificaStriscia(const checkdata::TSolaiTraveContinua& tr)
{
    std::vector<checkdata::TVerificaCampataSolaio> out;
    // A strip of the floor module stores the module's floor there, not
    // check entries: it has none to read.
    if (tr.IndStream < 0 || tr.NAste < 1 || tr.NAste > checkdata::NumDatiVerSolaio ||
        checks::TipoSolaioDelModulo(tr.TipoSolaio))
        return out;
    auto b = std::make_unique<checkdata::TBloccoRisultatiSolaio>();
    tr.get_Risultati_Stc(*b);
    out.resize(static_cast<std::size_t>(tr.NAste) + 1);
    for (int i = 1; i <= tr.NAste; ++i) {
        checkdata::TDatiVerSolaio d;
        std::memcpy(d.data(), b->data() + checkdata::TDatiVerSolaio::Dimensione * static_cast<std::size_t>(i - 1),
                    checkdata::TDatiVerSolaio::Dimensione);
        out[static_cast<std::size_t>(i)] = checkdata::LeggiVoceVerSolaio(d);
    }
    return out;
}

} // namespace drawings::solai

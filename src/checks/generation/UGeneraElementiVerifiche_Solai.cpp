// Slab families: rafts and plates, floor strips solved as continuous beams
// and balconies, each written to its typed file of fixed-size records and
// numbered back into the model.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>

#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche_Interno.h"
#include "platform/nubrel/Carichi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Progresso.h"
#include "platform/vantor2/MappaImmagine.h"

namespace checks {

using namespace genver;

namespace {

int gsNumPiani(const nubrel::TInputMovra& m)
{
    return std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, nubrel::MaxPiani);
}

// Floor type of the general data's table (1-based index); none out of range.
const nubrel::TTipoSolaio* gsTipoSolaio(const nubrel::TInputMovra& m, int indice)
{
    const auto& t = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    if (indice < 1 || indice > static_cast<int>(t.size()))
        return nullptr;
    return &t[static_cast<std::size_t>(indice - 1)];
}

// A record image written field by field into the family's file.
template <class R>
void gsScriviRecord(TScritturaAtomica& f, const R& r)
{
    const auto img = vantor2::ImmagineDi(r);
    f.Scrivi(img.data(), R::Dimensione);
}

} // namespace

// ---------------------------------------------------------------------------
void GeneraPlatee(nubrel::TInputMovra& modello)
{
    const auto nome = checkdata::NomeFileLavoro(".Platee");
    if (!FileRecordDaCreare(nome, sizeof(checkdata::TPLatea)))
        return;
    std::error_code ec;
    std::filesystem::remove(checkdata::NomeFileLavoro(".PlateeRis"), ec);
    auto& solai = modello.SolaiPlatee;
    const int nPiani = gsNumPiani(modello);
    const bool valutazione = checkdata::ValutazionePGAModello(modello);
    auto& prog = vantor::progresso();
    prog.SetText("Crea Platee");
    prog.SetMaximum(nPiani);
    for (int s = 0; s <= nPiani; ++s)
        for (int j = 1; j <= solai.numElementi(s); ++j)
            solai.setNumPlat(j, s, 0);
    TScritturaAtomica f(nome);
    // One buffer for every raft: what is not set here carries over.
    auto rec = std::make_unique<checkdata::TPLatea>();
    std::vector<std::pair<nubrel::TPianoNum, int>> numeri;
    int n = 0;
    for (int s = 0; s <= nPiani; ++s) {
        prog.SetValue(s);
        vantor::ElaboraMessaggi();
        for (int j = 1; j <= solai.numElementi(s); ++j) {
            if (solai.escludiVerifiche(j, s))
                continue;
            // The assessment checks a concrete plate only with the bars
            // it has (kept with the model): it designs none.
            const auto mg = solai.getMaglia(j, s);
            if (valutazione && !mg.Ferri.Presenti())
                continue;
            ++n;
            rec->Set<uint8_t>(checkdata::TPLatea::Piano, static_cast<uint8_t>(s));
            rec->Set<int32_t>(checkdata::TPLatea::NumPla, j);
            rec->Set<float>(checkdata::TPLatea::Spess, mg.Spessore);
            rec->Set<float>(checkdata::TPLatea::Angolo, mg.Angolo);
            rec->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, checkdata::EV_None);
            rec->Set<uint8_t>(checkdata::TPLatea::Mater, mg.TipoPannelloLegno != 0 ? 3 : 0);
            rec->AzzeraRisultatiVerifiche();
            f.Scrivi(rec->data(), sizeof(checkdata::TPLatea));
            numeri.push_back({{s, j}, n});
        }
    }
    f.Concludi();
    for (const auto& [pn, k] : numeri)
        solai.setNumPlat(pn.Num, pn.Piano, k);
}

// ---------------------------------------------------------------------------
// Floor strips. The model keeps floors as floor panels (loads of kind 5)
// along the beams and walls that carry them, with the span to the next
// support on each side; a strip runs across consecutive parallel panels in
// the direction of the joists, from a support with no span behind it.
namespace {

struct TCampoSolaio {
    int Carico = 0;
    bool Inverso = false; // walked against the panel's own right side
};

struct TStriscia {
    std::vector<TCampoSolaio> Appoggi;
    int CaricoSbalzo[2] = {0, 0}; // loads carrying the start and end cantilevers
    int TipoSolaio = 0;
    // The last panel's span ahead when no panel stands at its far end (a
    // beam or wall carrying no floor panel): the strip still crosses that
    // bay and rests at its far side, so that no floor bay is left out.
    float LuceFinale = 0;
};

struct TGeomCarico {
    double ax, ay, bx, by, nx, ny, len; // ends and the unit normal towards the "Dx" side
};

TGeomCarico gsGeometria(const nubrel::TInputMovra& m, const nubrel::TCarico& c)
{
    const auto a = m.FiliFissi.getFilo(c.Filo1), b = m.FiliFissi.getFilo(c.Filo2);
    TGeomCarico g{a.X, a.Y, b.X, b.Y, 0, 0, 0};
    const double dx = g.bx - g.ax, dy = g.by - g.ay;
    g.len = std::hypot(dx, dy);
    const auto n = nubrel::NormaleLatoDx(dx, dy);
    g.nx = n.nx;
    g.ny = n.ny;
    return g;
}

// Span of a panel ahead along the strip: its "Dx" side when walked as
// stored, else its "Sx" side.
float gsLuce(const nubrel::TCarico& c, bool inverso) { return inverso ? c.LuceSx : c.LuceDx; }
const nubrel::TLatoCarico& gsLato(const nubrel::TCarico& c, bool avanti, bool inverso)
{
    return (avanti != inverso) ? c.LatoDx : c.LatoSx;
}
bool gsSbalzo(const nubrel::TLatoCarico& l) { return l.Sporto1 != 0 || l.Sporto2 != 0; }

std::vector<TStriscia> DefinisciTraveContinua(const nubrel::TInputMovra& m, int piano)
{
    const auto& car = m.Carichi;
    std::vector<int> pannelli;
    for (int c = 1; c <= car.numElementi(piano); ++c)
        if (car.getCarico(c, piano).Tipo == 5)
            pannelli.push_back(c);
    std::vector<TGeomCarico> geo;
    for (int c : pannelli)
        geo.push_back(gsGeometria(m, car.getCarico(c, piano)));
    std::vector<bool> usato(pannelli.size(), false);
    // The panel reached across a span `luce` from panel i walked one way.
    auto successivo = [&](std::size_t i, bool inverso, float luce, bool& invSucc) -> std::optional<std::size_t> {
        const auto& g = geo[i];
        const double sgn = inverso ? -1.0 : 1.0;
        const double mx = (g.ax + g.bx) / 2 + sgn * g.nx * luce, my = (g.ay + g.by) / 2 + sgn * g.ny * luce;
        for (std::size_t k = 0; k < pannelli.size(); ++k) {
            if (k == i || usato[k])
                continue;
            const auto& h = geo[k];
            if (h.len <= 0)
                continue;
            // Parallel, and the strip's mid line crosses it.
            const double cross = std::fabs(g.nx * h.ny - g.ny * h.nx);
            if (cross > 1e-3)
                continue;
            const double tx = (h.bx - h.ax) / h.len, ty = (h.by - h.ay) / h.len;
            const double d = (mx - h.ax) * h.nx + (my - h.ay) * h.ny;
            const double t = (mx - h.ax) * tx + (my - h.ay) * ty;
            if (std::fabs(d) > 1.0 || t < -1.0 || t > h.len + 1.0)
                continue;
            // It continues the strip on the side facing back to panel i.
            invSucc = (h.nx * g.nx + h.ny * g.ny) * sgn < 0;
            return k;
        }
        return std::nullopt;
    };
    std::vector<TStriscia> out;
    for (int passo = 0; passo < 2; ++passo)
        for (std::size_t i = 0; i < pannelli.size(); ++i) {
            if (usato[i])
                continue;
            const auto c0 = car.getCarico(pannelli[i], piano);
            // A strip starts at a support with no span behind it (first
            // pass); whatever is left starts where it is (closed rings).
            bool inv = false;
            if (passo == 0) {
                if (c0.LuceDx > 0 && c0.LuceSx <= 0)
                    inv = false;
                else if (c0.LuceSx > 0 && c0.LuceDx <= 0)
                    inv = true;
                else
                    continue;
            } else if (c0.LuceDx <= 0)
                inv = true;
            TStriscia st;
            st.TipoSolaio = inv ? c0.TipoSolaio2 : c0.TipoSolaio1;
            std::size_t k = i;
            if (gsSbalzo(gsLato(c0, false, inv)))
                st.CaricoSbalzo[0] = pannelli[i];
            for (int guardia = 0; guardia < nubrel::TSolaiATrCont::MaxAppoggi; ++guardia) {
                usato[k] = true;
                st.Appoggi.push_back({pannelli[k], inv});
                const auto ck = car.getCarico(pannelli[k], piano);
                const float luce = gsLuce(ck, inv);
                bool invS = false;
                const auto nx = (luce > 0 && guardia + 1 < nubrel::TSolaiATrCont::MaxAppoggi)
                                    ? successivo(k, inv, luce, invS)
                                    : std::nullopt;
                if (!nx) {
                    if (gsSbalzo(gsLato(ck, true, inv)))
                        st.CaricoSbalzo[1] = pannelli[k];
                    else if (luce > 0 && guardia + 1 < nubrel::TSolaiATrCont::MaxAppoggi)
                        st.LuceFinale = luce;
                    break;
                }
                k = *nx;
                inv = invS;
            }
            out.push_back(std::move(st));
        }
    return out;
}

// The floor mesh of the storey that holds the point.
int gsMagliaNelPunto(const nubrel::TInputMovra& m, int piano, double x, double y)
{
    const auto& sm = m.SolaiMaglie;
    for (int j = 1; j <= sm.numElementi(piano); ++j) {
        const auto p = sm.getPoligono2D(j, piano);
        bool dentro = false;
        for (std::size_t a = 0, b = p.size() - 1; a < p.size(); b = a++)
            if ((p[a].Y > y) != (p[b].Y > y) &&
                x < (p[b].X - p[a].X) * (y - p[a].Y) / (static_cast<double>(p[b].Y) - p[a].Y) + p[a].X)
                dentro = !dentro;
        if (dentro)
            return j;
    }
    return 0;
}

} // namespace

void CompilaSolaioTraveContinua(nubrel::TInputMovra& m, int numero, int piano, checkdata::TSolaiTraveContinua& r,
                                const nubrel::TSolaiATrCont& def, const int caricoSbalzo[2])
{
    const int c = std::clamp<int>(def.NumAppoggi, 0, nubrel::TSolaiATrCont::MaxAppoggi);
    r.EsitoVerifica = checkdata::EV_None;
    r.Piano = piano;
    r.NumSol = c > 1 ? def.Appoggi[1].Filo : 0;
    r.numAppoggi = c;
    r.NAste = c - 1 + (def.SbalzoSx.Esiste ? 1 : 0) + (def.SbalzoDx.Esiste ? 1 : 0);
    for (int i = 1; i <= c; ++i)
        r.appoggi[i] = def.Appoggi[i];
    r.sbalzi[1] = def.SbalzoSx;
    r.sbalzi[2] = def.SbalzoDx;
    r.NumMaterSolaio = static_cast<uint8_t>(def.TipoSolaio);
    r.IndStream = -1;
    const auto* ts = gsTipoSolaio(m, def.TipoSolaio);
    r.TipoSolaio = ts ? ts->Solaio.Tipo : 0;
    const bool valutazione = checkdata::ValutazionePGAModello(m);
    r.NumTipoConsol = valutazione && ts ? ts->Consolidamento : 0;
    // Existing: bars given for the floor panel or for its floor type.
    r.PresFerri = r.Esistente = valutazione && ((ts && ts->Ferri.Definiti()) ||
                                                (r.NumSol > 0 && r.NumSol <= m.SolaiMaglie.numElementi(piano) &&
                                                 m.SolaiMaglie.getMaglia(r.NumSol, piano).IdFerri > 0));
    if (ts) {
        // One joist with its share of the topping: a T of the joist width
        // and of the spacing.
        const auto& s = ts->Solaio;
        r.Htravetto = s.Spessore;
        const float b = s.LarghezzaTravetto > 0 ? s.LarghezzaTravetto : 100.0f;
        const float i = checkdata::InterasseNervatureSolaio(s);
        r.AreaSezione = s.SpessoreSoletta > 0 ? b * (s.Spessore - s.SpessoreSoletta) + i * s.SpessoreSoletta
                                              : i * s.Spessore;
    }
    for (int i = 1; i <= c; ++i) {
        const int sol = def.Appoggi[i].Filo;
        if (sol > 0 && sol <= m.SolaiMaglie.numElementi(piano))
            m.SolaiMaglie.setNumStc(sol, piano, numero);
    }
    for (int k = 0; k < 2; ++k)
        if (caricoSbalzo[k] > 0 && caricoSbalzo[k] <= m.Carichi.numElementi(piano))
            m.Carichi.settaIndiceVerifiche(caricoSbalzo[k], piano, -numero);
}

void GeneraSolaiTraveContinua(nubrel::TInputMovra& modello)
{
    const auto nome = checkdata::NomeFileLavoro(".SolaiTC");
    if (!FileRecordDaCreare(nome, checkdata::TSolaiTraveContinua::Dimensione))
        return;
    const int nPiani = gsNumPiani(modello);
    for (int s = 0; s <= nPiani; ++s) {
        for (int c = 1; c <= modello.Carichi.numElementi(s); ++c)
            modello.Carichi.settaIndiceVerifiche(c, s, 0);
        for (int j = 1; j <= modello.SolaiMaglie.numElementi(s); ++j)
            modello.SolaiMaglie.setNumStc(j, s, 0);
    }
    auto& prog = vantor::progresso();
    prog.SetText("Crea Solai a Trave Continua");
    prog.SetMaximum(nPiani);
    struct TAnnulla {
        nubrel::TInputMovra& m;
        int nPiani;
        bool fatto = false;
        ~TAnnulla()
        {
            if (fatto)
                return;
            for (int s = 0; s <= nPiani; ++s) {
                for (int c = 1; c <= m.Carichi.numElementi(s); ++c)
                    m.Carichi.settaIndiceVerifiche(c, s, 0);
                for (int j = 1; j <= m.SolaiMaglie.numElementi(s); ++j)
                    m.SolaiMaglie.setNumStc(j, s, 0);
            }
        }
    } annulla{modello, nPiani};
    TScritturaAtomica f(nome);
    auto rec = std::make_unique<checkdata::TSolaiTraveContinua>();
    auto def = std::make_unique<nubrel::TSolaiATrCont>();
    int n = 0;
    for (int s = 0; s <= nPiani; ++s) {
        prog.SetValue(s);
        vantor::ElaboraMessaggi();
        for (const auto& st : DefinisciTraveContinua(modello, s)) {
            *def = nubrel::TSolaiATrCont{};
            def->Piano = s;
            def->TipoSolaio = st.TipoSolaio;
            def->NumAppoggi = static_cast<int32_t>(st.Appoggi.size());
            for (std::size_t i = 0; i < st.Appoggi.size(); ++i) {
                const auto c = modello.Carichi.getCarico(st.Appoggi[i].Carico, s);
                const auto g = gsGeometria(modello, c);
                auto& a = (*def).Appoggi[static_cast<int>(i) + 1];
                const bool inv = st.Appoggi[i].Inverso;
                a.NumElemento = st.Appoggi[i].Carico;
                a.X = static_cast<float>((g.ax + g.bx) / 2);
                a.Y = static_cast<float>((g.ay + g.by) / 2);
                a.Z = static_cast<float>(modello.DatiGenModello.getQuotaPiano(s));
                a.Luce = i + 1 < st.Appoggi.size() ? gsLuce(c, inv) : st.LuceFinale;
                a.Larghezza = static_cast<float>(g.len);
                // The slab over the span that starts here.
                if (a.Luce > 0) {
                    const double sg = inv ? -1.0 : 1.0;
                    a.Filo = gsMagliaNelPunto(modello, s, a.X + sg * g.nx * a.Luce / 2, a.Y + sg * g.ny * a.Luce / 2);
                }
                const auto* ts = gsTipoSolaio(modello, st.TipoSolaio);
                const float g1 = ts ? ts->Solaio.PesoProprio : 0.0f, g2 = ts ? ts->G2 : 0.0f, q = ts ? ts->Q : 0.0f;
                if (i > 0) {
                    a.G1Sx = g1;
                    a.G2Sx = g2;
                    a.QSx = q;
                }
                if (a.Luce > 0) {
                    a.G1Dx = g1;
                    a.G2Dx = g2;
                    a.QDx = q;
                }
                // The panel's user loads (surface loads of the user load
                // conditions) on the spans beside it, as the frame model
                // takes them (half of each span on each side; none on a
                // cantilever), in the strip's axes: x the walking direction,
                // y along the support, z vertical.
                const double sg = inv ? -1.0 : 1.0, dx = sg * g.nx, dy = sg * g.ny;
                const double tx = g.len > 0 ? (g.bx - g.ax) / g.len : 1.0, ty = g.len > 0 ? (g.by - g.ay) / g.len : 0.0;
                for (int k = 1; k <= nubrel::MaxAzioniUtente; ++k) {
                    const auto& u = c.CarUtente[k];
                    const double hx = u.QxGlob + u.QxLoc * tx - u.QyLoc * ty;
                    const double hy = u.QyGlob + u.QxLoc * ty + u.QyLoc * tx;
                    const nubrel::TCaricoUtenteAppoggio v{static_cast<float>(hx * dx + hy * dy),
                                                          static_cast<float>(-hx * dy + hy * dx),
                                                          u.QzGlob + u.QzLoc};
                    if (i > 0)
                        a.CarUtenteSx[k] = v;
                    if (a.Luce > 0)
                        a.CarUtenteDx[k] = v;
                }
            }
            // The far side of a last bay no panel closes: a support of no
            // panel at the span's end, across the same width, taking the
            // bay's floor loads and the last panel's user loads.
            if (st.LuceFinale > 0) {
                const auto& p = (*def).Appoggi[def->NumAppoggi];
                const auto c = modello.Carichi.getCarico(st.Appoggi.back().Carico, s);
                const auto g = gsGeometria(modello, c);
                const double sg = st.Appoggi.back().Inverso ? -1.0 : 1.0;
                auto& a = (*def).Appoggi[++def->NumAppoggi];
                a.NumElemento = 0;
                a.X = static_cast<float>(p.X + sg * g.nx * st.LuceFinale);
                a.Y = static_cast<float>(p.Y + sg * g.ny * st.LuceFinale);
                a.Z = p.Z;
                a.Luce = 0;
                a.Larghezza = p.Larghezza;
                a.G1Sx = p.G1Dx;
                a.G2Sx = p.G2Dx;
                a.QSx = p.QDx;
                for (int k = 1; k <= nubrel::MaxAzioniUtente; ++k)
                    a.CarUtenteSx[k] = p.CarUtenteDx[k];
            }
            for (int k = 0; k < 2; ++k) {
                if (st.CaricoSbalzo[k] <= 0)
                    continue;
                const std::size_t i = k == 0 ? 0 : st.Appoggi.size() - 1;
                const auto c = modello.Carichi.getCarico(st.CaricoSbalzo[k], s);
                const auto& l = gsLato(c, k == 1, st.Appoggi[i].Inverso);
                auto& sb = k == 0 ? def->SbalzoSx : def->SbalzoDx;
                sb.Esiste = 1;
                sb.Luce = std::max<float>(l.Sporto1, l.Sporto2);
                sb.G1 = l.G1;
                sb.G2 = l.G2;
                sb.Q = l.Q;
                sb.TipoSolaio = l.TipoSolaio;
            }
            def->Lato = def->SbalzoSx.Esiste && def->SbalzoDx.Esiste ? nubrel::TLatoSbalzo::Entrambi
                        : def->SbalzoSx.Esiste                      ? nubrel::TLatoSbalzo::Sinistro
                        : def->SbalzoDx.Esiste                      ? nubrel::TLatoSbalzo::Destro
                                                                    : nubrel::TLatoSbalzo::Nessuno;
            ++n;
            CompilaSolaioTraveContinua(modello, n, s, *rec, *def, st.CaricoSbalzo);
            rec->NumSchema = n;
            gsScriviRecord(f, *rec);
        }
    }
    f.Concludi();
    annulla.fatto = true;
}

std::vector<std::pair<int, int>> CampiSolaioSenzaStriscia(const nubrel::TInputMovra& modello)
{
    std::vector<std::pair<int, int>> r;
    const int nPiani = gsNumPiani(modello);
    const auto& sm = modello.SolaiMaglie;
    for (int s = 0; s <= nPiani; ++s)
        for (int j = 1; j <= sm.numElementi(s); ++j) {
            const auto mg = sm.getMaglia(j, s);
            if (sm.escludiVerifiche(j, s) || !gsTipoSolaio(modello, mg.TipoSolaio))
                continue;
            if (mg.NumStc <= 0)
                r.push_back({s, j});
        }
    return r;
}

// ---------------------------------------------------------------------------
void GeneraBalconi(nubrel::TInputMovra& modello)
{
    const auto nome = checkdata::NomeFileLavoro(".Balconi");
    if (!FileRecordDaCreare(nome, checkdata::TBalcone::Dimensione))
        return;
    const int nPiani = gsNumPiani(modello);
    auto& prog = vantor::progresso();
    prog.SetText("Crea Balconi");
    prog.SetMaximum(nPiani);
    TScritturaAtomica f(nome);
    auto rec = std::make_unique<checkdata::TBalcone>();
    int n = 0;
    std::vector<std::pair<nubrel::TPianoNum, int>> numeri;
    std::set<std::pair<int, int>> scritti;
    auto& car = modello.Carichi;
    // The balconies of the load on one beam or wall. A beam standing on a
    // wall shares its fixed lines, hence its load: the load's balconies are
    // written once, with the beam, met first.
    auto ScriviBalconiCarico = [&](int s, int f1, int f2, bool trave, int numApp, int indVer) {
        const int c = car.getNumCaricoFF(f1, f2, s);
        if (c <= 0 || !scritti.insert({s, c}).second)
            return;
        const auto cr = car.getCarico(c, s);
        // A load whose cantilever went into a floor strip is no balcony.
        if (cr.IndiceVerifica < 0)
            return;
        bool primo = true;
        for (int lato = 1; lato <= 2; ++lato) {
            const auto& l = lato == 1 ? cr.LatoDx : cr.LatoSx;
            if (!gsSbalzo(l))
                continue;
            rec->AppTrave = trave;
            rec->Piano = s;
            rec->NumApp = numApp;
            rec->lato = static_cast<nubrel::TLatoSbalzo>(lato);
            rec->NumCar = c;
            rec->NumMaterSolaio = l.TipoSolaio;
            const auto* ts = gsTipoSolaio(modello, l.TipoSolaio);
            rec->TipoSolaio = ts ? ts->Solaio.Tipo : 0;
            rec->H = ts ? ts->Solaio.Spessore : 0.0f;
            rec->IndStream = -1;
            rec->NumSchema = n + 1;
            rec->NumAppIndVer = indVer;
            rec->EsitoVerifica = checkdata::EV_None;
            rec->sbalzo = {};
            rec->sbalzo.Esiste = 1;
            rec->sbalzo.Luce = std::max<float>(l.Sporto1, l.Sporto2);
            rec->sbalzo.G1 = l.G1;
            rec->sbalzo.G2 = l.G2;
            rec->sbalzo.Q = l.Q;
            rec->sbalzo.TipoSolaio = l.TipoSolaio;
            gsScriviRecord(f, *rec);
            ++n;
            // The load keeps the number of its first balcony; the second
            // side, when there is one, is the next record.
            if (primo)
                numeri.push_back({{s, c}, n});
            primo = false;
        }
    };
    for (int s = 0; s <= nPiani; ++s) {
        prog.SetValue(s);
        vantor::ElaboraMessaggi();
        const auto& ga = modello.GestioneAste;
        for (int b = 1; b <= ga.numElementi(s); ++b) {
            const auto& a = ga.Elem(s, b).Asta;
            if (eTrave(a) && a.Piano1 == s && a.Piano2 == s)
                ScriviBalconiCarico(s, a.Filo1, a.Filo2, true, b, a.IndiceVerifica);
        }
        for (int w = 1; w <= modello.Muri.numElementi(s); ++w) {
            const auto mu = modello.Muri.getMuro(w, s);
            ScriviBalconiCarico(s, mu.Filo1, mu.Filo2, false, w, mu.IndiceVerifica);
        }
    }
    f.Concludi();
    for (const auto& [pn, k] : numeri)
        car.settaIndiceVerifiche(pn.Num, pn.Piano, k);
}

} // namespace checks

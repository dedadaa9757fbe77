#include "modules/dorarca/UCarichiSolaiDorarCA.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <exception>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "modules/dorarca/UFileDorarCA.h"
#include "modules/dorarca/UImpalcatiDorarCA.h"
#include "modules/dorarca/UPianiRealiDorarCA.h"
#include "modules/dorarca/UPoligoniPianoDorarCA.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Ucombinapoligoni.h"
#include "platform/vantor2/Materiali.h"

namespace dorarca {

namespace {

// Concrete's unit weight where the panel names no concrete with one.
constexpr double PesoClsDefault = 2500.0; // daN/m³

// A user condition's load on a panel, downward positive (the model keeps
// downward loads negative along Z).
double CaricoCondizione(const nubrel::TCarDist& c) { return -(static_cast<double>(c.QzGlob) + c.QzLoc); }

std::string NomePannello(const nubrel::TSolai& pannelli, int num, int piano)
{
    const bool platea = pannelli.CodiceElementoModifica() == nubrel::CodiceElemento::SolaiPlatee;
    return std::string(platea ? "La piastra " : "Il solaio ") + std::to_string(num) + " del piano " +
           std::to_string(piano) + " (fili " + pannelli.getElencoFiliFissi(piano, num) + ")";
}

const nubrel::TTipoSolaio* TipoSolaio(const nubrel::TInputMovra& m, int tipo)
{
    const auto& t = m.DatiGenModello.StrutturaDatiGenerali.TipiSolaio;
    return tipo >= 1 && tipo <= static_cast<int>(t.size()) ? &t[static_cast<std::size_t>(tipo - 1)] : nullptr;
}

bool Finito(const TCaricoMagliaDorarCA& c)
{
    return std::isfinite(c.G1) && std::isfinite(c.G2) && std::isfinite(c.Qk) && std::isfinite(c.G2T) &&
           std::isfinite(c.Neve);
}

} // namespace

int CaricoMagliaDaCarico(const nubrel::TInputMovra& m, int num, int piano, int& tipo)
{
    tipo = 0;
    const auto s = m.SolaiMaglie.getMaglia(num, piano);
    const int nv = std::min<int>(s.NumVertici, nubrel::TSol::MaxVertici);
    if (nv < 3)
        return 0;
    // The slab's side of a load element is found by where its centroid
    // lies: left of Filo1 -> Filo2 the element's "Dx" side, right its "Sx".
    const auto g = vantor::Libreriag::GeomAree(m.SolaiMaglie.getPoligono2D(num, piano));
    for (int i = 1; i <= nv; ++i) {
        const int a = s.Vertici[i], b = s.Vertici[i == nv ? 1 : i + 1];
        const int n = m.Carichi.getNumCaricoFF(a, b, piano);
        if (n <= 0)
            continue;
        const nubrel::TCarico c = m.Carichi.getCarico(n, piano);
        if (c.Tipo != 5)
            continue;
        const auto p1 = m.FiliFissi.getFilo(c.Filo1), p2 = m.FiliFissi.getFilo(c.Filo2);
        const double croce = (static_cast<double>(p2.X) - p1.X) * (g.Yg - p1.Y) -
                             (static_cast<double>(p2.Y) - p1.Y) * (g.Xg - p1.X);
        const bool dx = croce > 0;
        const int t = dx ? c.TipoSolaio1 : c.TipoSolaio2;
        const float luce = dx ? c.LuceDx : c.LuceSx;
        if (t > 0 && luce > 0) {
            tipo = t;
            return n;
        }
    }
    return 0;
}

namespace {

// The panel's floor type; none for a panel without one. A type the model
// does not define stops the export.
const nubrel::TTipoSolaio* TipoDelPannello(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num,
                                           int piano)
{
    const auto s = pannelli.getMaglia(num, piano);
    if (s.TipoSolaio == 0)
        return nullptr;
    const nubrel::TTipoSolaio* tipo = TipoSolaio(m, s.TipoSolaio);
    if (!tipo)
        throw vantor::EMovra(NomePannello(pannelli, num, piano) + " ha il tipo di solaio " +
                             std::to_string(s.TipoSolaio) + ", che il modello non definisce: correggerlo prima "
                                                            "di esportare.");
    return tipo;
}

bool Solaio(const nubrel::TSolai& pannelli) { return pannelli.CodiceElementoModifica() == nubrel::CodiceElemento::SolaiMaglie; }

// The floor type of the carrying element's side towards a slab with a
// floor type; none when no element carries it.
const nubrel::TTipoSolaio* TipoLatoCarico(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num,
                                          int piano)
{
    if (!Solaio(pannelli) || !TipoDelPannello(m, pannelli, num, piano))
        return nullptr;
    int t = 0;
    if (CaricoMagliaDaCarico(m, num, piano, t) <= 0)
        return nullptr;
    const nubrel::TTipoSolaio* lato = TipoSolaio(m, t);
    if (!lato)
        throw vantor::EMovra(NomePannello(pannelli, num, piano) + " è caricato da un solaio di tipo " +
                             std::to_string(t) + ", che il modello non definisce: correggerlo prima di esportare.");
    return lato;
}

// The panel's loads of the user conditions of kind `tipo`.
double CaricoCondizioni(const nubrel::TInputMovra& m, const nubrel::TSol& s, int tipo)
{
    const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    double q = 0;
    for (int a = 1; a <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++a)
        if (az.Tipi[a] == tipo)
            q += tipo == 5 ? std::fabs(CaricoCondizione(s.CarUtente[a])) : CaricoCondizione(s.CarUtente[a]);
    return q;
}

// A slab with a floor type takes the load `campo` of the floor type on the
// carrying element's side (0 when no element carries it); any other panel
// its own load `proprio`.
double CaricoDelLato(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano,
                     float nubrel::TTipoSolaio::*campo, double proprio)
{
    if (!Solaio(pannelli) || !TipoDelPannello(m, pannelli, num, piano))
        return proprio;
    const nubrel::TTipoSolaio* lato = TipoLatoCarico(m, pannelli, num, piano);
    return lato ? static_cast<double>(lato->*campo) : 0.0;
}

} // namespace

double PesoProprioMaglia(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    const auto s = pannelli.getMaglia(num, piano);
    const nubrel::TTipoSolaio* tipo = TipoDelPannello(m, pannelli, num, piano);
    double g1 = 0;
    if (Solaio(pannelli) && tipo) {
        g1 = tipo->Solaio.PesoProprio;
    } else {
        double peso = PesoClsDefault;
        if (s.TipoMateriale == 0 && s.NumMateriale >= 1 && s.NumMateriale <= vantor2::NumMaterialiPerTipo &&
            m.EditorMateriali.Cls(s.NumMateriale).PesoSpecifico > 0)
            peso = m.EditorMateriali.Cls(s.NumMateriale).PesoSpecifico;
        g1 = s.Spessore / 100.0 * peso;
    }
    return g1 + CaricoCondizioni(m, s, 1);
}

double CaricoPermanenteMaglia(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    const auto s = pannelli.getMaglia(num, piano);
    // A plate's own G1 is a load on it, which the analysis takes with the
    // non-structural ones; its structure is its thickness.
    const double proprio = Solaio(pannelli) ? s.G2 : static_cast<double>(s.G1) + s.G2;
    return CaricoDelLato(m, pannelli, num, piano, &nubrel::TTipoSolaio::G2, proprio) + CaricoCondizioni(m, s, 3);
}

double CaricoVariabileMaglia(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    const auto s = pannelli.getMaglia(num, piano);
    return CaricoDelLato(m, pannelli, num, piano, &nubrel::TTipoSolaio::Q, s.Q) + CaricoCondizioni(m, s, 2);
}

double TerzoCaricoMaglia(const nubrel::TInputMovra&, const nubrel::TSolai&, int, int)
{
    // The model keeps the partitions within the non-structural permanent
    // load: nothing apart.
    return 0;
}

double NeveDaCaricoMaglia(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    if (!Solaio(pannelli))
        return 0;
    int t = 0;
    const int n = CaricoMagliaDaCarico(m, num, piano, t);
    if (n <= 0)
        return 0;
    const auto c = m.Carichi.getCarico(n, piano);
    const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    double q = 0;
    for (int a = 1; a <= std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente); ++a)
        if (az.Tipi[a] == 5)
            q += std::fabs(CaricoCondizione(c.CarUtente[a]));
    return q;
}

double CaricoNeveBaseMaglia(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    return NeveDaCaricoMaglia(m, pannelli, num, piano);
}

double CaricoMagliaNeve(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    return CaricoNeveBaseMaglia(m, pannelli, num, piano) + CaricoCondizioni(m, pannelli.getMaglia(num, piano), 5);
}

TCaricoMagliaDorarCA CarichiMaglia(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    TCaricoMagliaDorarCA r;
    r.G1 = PesoProprioMaglia(m, pannelli, num, piano);
    r.G2 = CaricoPermanenteMaglia(m, pannelli, num, piano);
    r.Qk = CaricoVariabileMaglia(m, pannelli, num, piano);
    r.G2T = TerzoCaricoMaglia(m, pannelli, num, piano);
    r.Neve = CaricoMagliaNeve(m, pannelli, num, piano);
    if (!Finito(r))
        throw vantor::EMovra(NomePannello(pannelli, num, piano) + " ha un carico che non è un numero: correggerlo "
                                                                  "prima di esportare.");
    return r;
}

double PesoMuroSuTrave(const nubrel::TInputMovra& m, int filo1, int filo2, int piano)
{
    if (piano < 0 || piano > m.Travi.numPiani())
        return 0;
    const int t = m.Travi.getNumTraveFF(filo1, filo2, piano);
    return t > 0 ? femprep::getPesoMuroTamp(m, t, piano) : 0.0;
}

int CercaAzioneVariabile(const std::vector<TF2AznQ>& v, const TF2AznQ& a)
{
    using vantor::Matematica::UgualeS;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& e = v[i];
        if (e.Cat == a.Cat && UgualeS(e.Qk, a.Qk, 2) && UgualeS(e.Psi0, a.Psi0, 2) && UgualeS(e.Psi1, a.Psi1, 2) &&
            UgualeS(e.Psi2, a.Psi2, 2))
            return static_cast<int>(i);
    }
    return -1;
}

int AggiungiAzioneVariabile(std::vector<TF2AznQ>& v, const TF2AznQ& a)
{
    const int i = CercaAzioneVariabile(v, a);
    if (i >= 0)
        return i;
    v.push_back(a);
    return static_cast<int>(v.size()) - 1;
}

namespace {

TF2AznQ AzionePannello(const nubrel::TInputMovra& m, const nubrel::TSolai& pannelli, int num, int piano)
{
    const auto s = pannelli.getMaglia(num, piano);
    if (s.DestUso > 8)
        throw vantor::EMovra(NomePannello(pannelli, num, piano) + " ha la categoria d'uso " +
                             std::to_string(s.DestUso) + ", fuori dall'elenco (da 1 a 8): correggerla prima di "
                                                         "esportare.");
    const nubrel::TDestUso u = pannelli.getValDestUso(num, piano);
    return {u.Categoria, CarichiMaglia(m, pannelli, num, piano).Qk, u.Psi0, u.Psi1, u.Psi2};
}

// A balcony's variable action: crowds, category C (NTC 2018 Tab. 3.1.II
// puts balconies there), with that category's ψ 0.7, 0.7, 0.6
// (Tab. 2.5.I).
TF2AznQ AzioneBalcone(const nubrel::TLatoCarico& l) { return {3, l.Q, 0.7, 0.7, 0.6}; }

} // namespace

std::vector<TF2AznQ> RaccogliAzioniVariabili(const nubrel::TInputMovra& m, bool conCarichi)
{
    std::vector<TF2AznQ> v;
    for (int p = 0; p <= m.SolaiMaglie.numPiani(); ++p)
        for (int n = 1; n <= m.SolaiMaglie.numElementi(p); ++n)
            AggiungiAzioneVariabile(v, AzionePannello(m, m.SolaiMaglie, n, p));
    for (int p = 0; p <= m.SolaiPlatee.numPiani(); ++p)
        for (int n = 1; n <= m.SolaiPlatee.numElementi(p); ++n)
            if (m.SolaiPlatee.getTipologiaPiastra(n, p) != 0)
                AggiungiAzioneVariabile(v, AzionePannello(m, m.SolaiPlatee, n, p));
    if (conCarichi)
        for (int p = 0; p <= m.Carichi.numPiani(); ++p)
            for (int n = 1; n <= m.Carichi.numElementi(p); ++n) {
                const auto c = m.Carichi.getCarico(n, p);
                for (const nubrel::TLatoCarico* l : {&c.LatoSx, &c.LatoDx})
                    if (l->Sporto1 > 0 || l->Sporto2 > 0)
                        AggiungiAzioneVariabile(v, AzioneBalcone(*l));
            }
    return v;
}

std::string SiglaCategoriaCarico(const TF2AznQ& a)
{
    const auto almeno = [&](double soglia) { return vantor::Matematica::confrS(a.Qk, soglia, 2) >= 0; };
    switch (a.Cat) {
    case 1: return "A";
    case 2: return almeno(300) ? "B2" : almeno(200) ? "B1" : "ND";
    case 3: return almeno(500) ? "C3" : almeno(400) ? "C2" : almeno(300) ? "C1" : "ND";
    case 4: return almeno(500) ? "D2" : almeno(400) ? "D1" : "ND";
    case 5: return almeno(600) ? "E1" : "E2";
    case 6: return almeno(250) ? "F1" : "F2";
    case 7: return almeno(250) ? "G1" : "G2";
    case 8: return almeno(50) ? "H1" : "H3";
    default: return "ND";
    }
}

std::vector<std::string> TabellaCategorieCarichi(const std::vector<TF2AznQ>& v)
{
    std::vector<std::string> t{"ID;CAT$1;Qk;PSI0;PSI1;PSI2"};
    for (std::size_t i = 0; i < v.size(); ++i)
        t.push_back(FmtInt(static_cast<long long>(i) + 1) + ";" + SiglaCategoriaCarico(v[i]) + ";" +
                    Fmt2(DaNAkN(v[i].Qk)) + ";" + Fmt2(v[i].Psi0) + ";" + Fmt2(v[i].Psi1) + ";" + Fmt2(v[i].Psi2));
    return t;
}

double AreaNelleZone(const std::vector<vantor::TVetPointS>& zone, const vantor::TVetPointS& poligono)
{
    if (poligono.size() < 3)
        return 0;
    const vantor::TVetPoligonoS b{PoligonoContorno(poligono)};
    double tot = 0;
    for (const auto& z : zone) {
        if (z.size() < 4)
            continue;
        vantor::TVetPoligonoS ris;
        std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
        if (vantor::Ucombinapoligoni::CombinaPoligoni({PoligonoContorno(z)}, b, vantor::Ucombinapoligoni::OpIntersezione,
                                                      ris, et, 1) != 0)
            continue;
        for (const auto& r : ris)
            tot += vantor::Libreriag::GeomAree(r.N, r.P).Area;
    }
    return tot;
}

std::vector<TZonaCaricoDorarCA> ZoneCaricoDorarCA(const nubrel::TInputMovra& m, const TPianiRealiDorarCA& piani,
                                                  const std::vector<TF2AznQ>& azioni, std::vector<std::string>& omessi,
                                                  bool conCarichi)
{
    std::vector<TZonaCaricoDorarCA> out;
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (int L = 0; L <= np; ++L) {
        if (!piani.Valido(L) || piani.Fondazione(L))
            continue;
        if (PuntiGrafoPiano(m, L, GrafoPiantaPiano(m, L)).Punti.size() <= 1)
            continue;
        const TVetCar carichi = conCarichi ? RaccogliCarichiPiano(m, L) : TVetCar{};
        const auto zone = ZonePiano(m, L, conCarichi);
        int zona = 0;
        for (const nubrel::TSolai* pannelli : {&m.SolaiMaglie, &m.SolaiPlatee}) {
            if (L > pannelli->numPiani())
                continue;
            for (int n = 1; n <= pannelli->numElementi(L); ++n) {
                ++zona;
                // A panel whose action is not in the list gives no row; the
                // zone number still counts it.
                const int k = CercaAzioneVariabile(azioni, AzionePannello(m, *pannelli, n, L));
                if (k < 0)
                    continue;
                TZonaCaricoDorarCA z;
                z.Zona = zona;
                z.Piano = L;
                try {
                    z.Area = AreaNelleZone(zone, pannelli->getPoligono2D(n, L));
                } catch (const std::exception& e) {
                    // An outline the polygon routine cannot clip: the zone
                    // is left out and named, never filed with a guessed area.
                    omessi.push_back("F2_CAR_SUP: " + NomePannello(*pannelli, n, L) +
                                     ": area nel contorno del piano non calcolata (" + e.what() + ")");
                    continue;
                }
                z.Carichi = CarichiMaglia(m, *pannelli, n, L);
                z.Azione = k;
                out.push_back(z);
            }
        }
        for (const auto& c : carichi) {
            ++zona;
            const auto car = m.Carichi.getCarico(c.nc, c.piano);
            const nubrel::TLatoCarico& l = c.tipo == 2 ? car.LatoDx : car.LatoSx;
            const int k = CercaAzioneVariabile(azioni, AzioneBalcone(l));
            if (k < 0)
                continue;
            TZonaCaricoDorarCA z;
            z.Zona = zona;
            z.Piano = L;
            try {
                z.Area = AreaNelleZone(zone, vantor::TVetPointS(c.vert.begin(), c.vert.end()));
            } catch (const std::exception& e) {
                omessi.push_back("F2_CAR_SUP: il balcone del carico " + std::to_string(c.nc) + " del piano " +
                                 std::to_string(L) + ": area nel contorno del piano non calcolata (" + e.what() + ")");
                continue;
            }
            z.Carichi.G1 = l.G1;
            z.Carichi.G2 = l.G2;
            z.Carichi.Qk = l.Q;
            if (!Finito(z.Carichi))
                throw vantor::EMovra("Il balcone del carico " + std::to_string(c.nc) + " del piano " +
                                     std::to_string(L) + " ha un carico che non è un numero: correggerlo prima di "
                                                         "esportare.");
            z.Azione = k;
            out.push_back(z);
        }
    }
    return out;
}

std::vector<std::string> TabellaCarichiSuperficiali(const std::vector<TZonaCaricoDorarCA>& zone)
{
    std::vector<std::string> t{"ZONA;ID_IMP;AI;G1K;G2SK;G2TK;QS;ID_QK"};
    for (const auto& z : zone) {
        const auto& c = z.Carichi;
        t.push_back(FmtInt(z.Zona) + ";" + FmtInt(z.Piano) + ";" + Fmt2(Cm2Am2(z.Area)) + ";" + Fmt2(DaNAkN(c.G1)) +
                    ";" + Fmt2(DaNAkN(c.G2)) + ";" + Fmt2(DaNAkN(c.G2T)) + ";" + Fmt2(DaNAkN(c.Neve)) + ";" +
                    FmtInt(z.Azione + 1));
    }
    return t;
}

std::vector<TCaricoLineareDorarCA> CarichiLineariDorarCA(const nubrel::TInputMovra& m, const TPianiRealiDorarCA& piani,
                                                         std::vector<std::string>& omessi)
{
    std::vector<TCaricoLineareDorarCA> out;
    const auto& az = m.DatiGenModello.StrutturaDatiGenerali.Azioni;
    const int nu = std::min<int>(az.NumAzioniUtente, nubrel::MaxAzioniUtente);
    const int np = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    const auto media = [](const nubrel::TCarDist& a, const nubrel::TCarDist& b) {
        return -(static_cast<double>(a.QzGlob) + b.QzGlob) / 2;
    };
    const auto locale = [](const nubrel::TCarDist& c) { return c.QxLoc != 0 || c.QyLoc != 0 || c.QzLoc != 0; };
    for (int L = 0; L <= np; ++L) {
        if (!piani.Valido(L))
            continue;
        for (int s = 0; s <= m.GestioneAste.numPiani(); ++s)
            for (int k = 1; k <= m.GestioneAste.numElementi(s); ++k) {
                const auto a = m.GestioneAste.getAsta1(s, k);
                if (a.Piano1 != L && a.Piano2 != L)
                    continue;
                TCaricoLineareDorarCA c;
                c.Piano = L;
                c.G1 = media(a.GIni, a.GFin);
                c.G2 = media(a.G2Ini, a.G2Fin);
                bool locali = locale(a.GIni) || locale(a.GFin) || locale(a.G2Ini) || locale(a.G2Fin);
                for (int u = 1; u <= nu; ++u) {
                    if (az.Tipi[u] != 1 && az.Tipi[u] != 3)
                        continue;
                    (az.Tipi[u] == 1 ? c.G1 : c.G2) += media(a.CarUtenteIni[u], a.CarUtenteFin[u]);
                    locali = locali || locale(a.CarUtenteIni[u]) || locale(a.CarUtenteFin[u]);
                }
                if (nubrel::AstaOrizzontale(a.TipoAsta))
                    c.G2 += PesoMuroSuTrave(m, a.Filo1, a.Filo2, s);
                const auto i = m.GestioneNodi.getNodo(a.Piano1, a.Filo1);
                const auto j = m.GestioneNodi.getNodo(a.Piano2, a.Filo2);
                c.Lunghezza = std::hypot(static_cast<double>(j.X) - i.X, static_cast<double>(j.Y) - i.Y,
                                         static_cast<double>(j.Z) - i.Z);
                if (locali) {
                    const std::string nome = "F2_CAR_LIN: l'asta " + std::to_string(k) + " del piano " +
                                             std::to_string(s) + " ha carichi negli assi locali, non esportati";
                    if (std::find(omessi.begin(), omessi.end(), nome) == omessi.end())
                        omessi.push_back(nome);
                }
                if (!std::isfinite(c.G1) || !std::isfinite(c.G2))
                    throw vantor::EMovra("L'asta " + std::to_string(k) + " del piano " + std::to_string(s) +
                                         " ha un carico ripartito che non è un numero: correggerlo prima di "
                                         "esportare.");
                if (c.G1 != 0 || c.G2 != 0)
                    out.push_back(c);
            }
    }
    return out;
}

std::vector<std::string> TabellaCarichiLineari(const std::vector<TCaricoLineareDorarCA>& carichi)
{
    std::vector<std::string> t{"ID;IMP;LI;G1K;G2K"};
    for (std::size_t i = 0; i < carichi.size(); ++i) {
        const auto& c = carichi[i];
        t.push_back(FmtInt(static_cast<long long>(i) + 1) + ";" + FmtInt(c.Piano) + ";" + Fmt2(CmAm(c.Lunghezza)) +
                    ";" + Fmt2(DaNAkN(c.G1)) + ";" + Fmt2(DaNAkN(c.G2)));
    }
    return t;
}

void ScriviTabellaCategorieCarichi(const std::vector<TF2AznQ>& azioni, const std::filesystem::path& cartella,
                                   std::vector<std::string>& log)
{
    SalvaTabellaDorarCA(TabellaCategorieCarichi(azioni), cartella / "F2_AZN_Q", log);
}

void ScriviTabellaCarichiSuperficiali(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                      const std::vector<TF2AznQ>& azioni, const std::filesystem::path& cartella,
                                      std::vector<std::string>& log, std::vector<std::string>& omessi)
{
    if (SalvaTabellaDorarCA(TabellaCarichiSuperficiali(ZoneCaricoDorarCA(modello, piani, azioni, omessi)),
                            cartella / "F2_CAR_SUP", log))
        omessi.push_back("F2_CAR_SUP: G2TK scritto 0 (il modello non distingue i tramezzi: sono compresi in G2SK)");
}

void ScriviTabellaCarichiLineari(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                                 const std::filesystem::path& cartella, std::vector<std::string>& log,
                                 std::vector<std::string>& omessi)
{
    SalvaTabellaDorarCA(TabellaCarichiLineari(CarichiLineariDorarCA(modello, piani, omessi)), cartella / "F2_CAR_LIN",
                        log);
}

void ScriviTabelleCarichiSolai(const nubrel::TInputMovra& modello, const TPianiRealiDorarCA& piani,
                               const std::filesystem::path& cartella, std::vector<std::string>& log,
                               std::vector<std::string>& omessi)
{
    const auto azioni = RaccogliAzioniVariabili(modello);
    ScriviTabellaCategorieCarichi(azioni, cartella, log);
    ScriviTabellaCarichiSuperficiali(modello, piani, azioni, cartella, log, omessi);
    ScriviTabellaCarichiLineari(modello, piani, cartella, log, omessi);
}

} // namespace dorarca

#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_DisegnoAperture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::pareti {

namespace {

constexpr int kColoreDaLivello = 256;
constexpr float kAltezzaTestoParete = 10;

// -1 for an odd index, +1 for an even one: neighbouring schedule entries
// take their marks on alternate sides.
float SegnoAlternato(std::size_t i) { return i % 2 ? -1.0f : 1.0f; }

// The side of a bar shape its length range is written on: 1 along its
// first leg (a straight bar, or a bent one whose first leg is vertical), 2
// along its longest leg.
int LatoTestoLunghezzaVert(const TArrayPoints& p)
{
    if (p.size() == 2)
        return 1;
    if (p.size() != 3)
        return 2;
    return p[1].X == p[0].X ? 1 : 2;
}
// The same for horizontal bars: 1 when the first leg is horizontal.
int LatoTestoLunghezzaOriz(const TArrayPoints& p)
{
    if (p.size() == 2)
        return 1;
    if (p.size() != 3)
        return 2;
    return p[1].Y == p[0].Y ? 1 : 2;
}

// The leg a schedule mark stands along: the first, or the longest.
std::size_t LatoSagoma(const TArrayPoints& p, int lato)
{
    if (lato == 1 || p.size() < 3)
        return 0;
    std::size_t k = 0;
    float lmax = -1;
    for (std::size_t j = 1; j < p.size(); ++j) {
        const float l = std::hypot(p[j].X - p[j - 1].X, p[j].Y - p[j - 1].Y);
        if (l > lmax)
            lmax = l, k = j - 1;
    }
    return k;
}

// The bounding box of a polyline and its open length (no closing leg); all
// 0 for no points.
void EstremiLunghezzaPunti(const TArrayPoints& p, float& xMin, float& xMax, float& yMin, float& yMax,
                           float& lunghezza)
{
    xMin = xMax = yMin = yMax = lunghezza = 0;
    if (p.empty())
        return;
    xMin = xMax = p[0].X;
    yMin = yMax = p[0].Y;
    for (std::size_t k = 0; k < p.size(); ++k) {
        xMin = std::min(xMin, p[k].X), xMax = std::max(xMax, p[k].X);
        yMin = std::min(yMin, p[k].Y), yMax = std::max(yMax, p[k].Y);
        if (k > 0)
            lunghezza += std::hypot(p[k].X - p[k - 1].X, p[k].Y - p[k - 1].Y);
    }
}

struct TScrittoreParete {
    explicit TScrittoreParete(fondazioni::TDestinazioneDxf& dest) : d(dest) {}
    fondazioni::TDestinazioneDxf& d;
    std::set<int> livelli;
    // The block details' magnification: their dimensions state real sizes.
    float FattoreAmplificazioneParticolari = 1;
    float xMin = std::numeric_limits<float>::max(), yMax = std::numeric_limits<float>::lowest();

    std::string Livello(checkdata::TGestDatLayer l)
    {
        const int n = static_cast<int>(l);
        if (livelli.insert(n).second) {
            const auto& dl = checkdata::DatiLivelloDisegno(n);
            d.Layer(checkdata::NomeLivelloDisegno(n), dl.Colore, dl.Spessore);
        }
        return checkdata::NomeLivelloDisegno(n);
    }
    void Polilinea(const TArrayPoints& p, bool chiusa, const std::string& l)
    {
        if (p.size() < 2)
            return;
        for (const auto& q : p) {
            xMin = std::min(xMin, q.X);
            yMax = std::max(yMax, q.Y);
        }
        d.Poly(p, chiusa, l, kColoreDaLivello);
    }
    void Gruppo(const TGrafElem& e)
    {
        const auto l = Livello(e.LayerC);
        for (const auto& p : e.VPol)
            Polilinea(p, false, l);
    }
    // A dimension of the distance P1 P2, its line through the two points,
    // the measure written rounded; `n` (1 or -1) the side of its text.
    void ScriviQuotaMisurataDxf(float x1, float y1, float x2, float y2, int n, const std::string& l)
    {
        const float m = std::hypot(x2 - x1, y2 - y1);
        if (!(m > 0.01f))
            return;
        d.Quota(x1, y1, x2, y2, 0.0f * static_cast<float>(n),
                std::to_string(static_cast<long long>(std::nearbyint(m))), 5, l, kColoreDaLivello);
    }
    // The same with the given value, rounded, as its text: the real size
    // of a magnified detail.
    void ScriviQuotaValoreDxf(float x1, float y1, float x2, float y2, int n, float valore, const std::string& l)
    {
        if (!(std::hypot(x2 - x1, y2 - y1) > 0.01f))
            return;
        d.Quota(x1, y1, x2, y2, 0.0f * static_cast<float>(n),
                std::to_string(static_cast<long long>(std::nearbyint(valore))), 5, l, kColoreDaLivello);
    }
    // Each shape with its count, diameter, length and position ("12 Ø14
    // L=396 Pos 4"). A group of bars of different lengths carries its
    // range ("da 300 a 396") along the leg the shape's side rule picks, on
    // the other side of the bar: vertical bars when the lengths differ,
    // horizontal ones when they differ by more than 1.
    void Distinta(const TDatiGraf_Distinta& t, bool lungoLaBarra = false, bool orizzontali = false)
    {
        if (t.VetPol.empty())
            return;
        const auto l = Livello(t.LayerC);
        const auto lt = Livello(checkdata::GDL_LIV_TESTI);
        // The bar a piece belongs to (its first piece starts it): a bundle's
        // two outer bars come in turn, left then right.
        std::size_t barra = 0;
        for (std::size_t k = 0; k < t.VetPol.size(); ++k) {
            const auto& p = t.VetPol[k];
            if (k > 0 && k < t.VetLivSpezz.size() && t.VetLivSpezz[k] == 1)
                ++barra;
            Polilinea(p, false, l);
            if (p.empty() || k >= t.Vett_Num.size() || k >= t.Vett_Fi.size())
                continue;
            char s[112];
            const float Lmax = k < t.Vet_L_Max.size() ? t.Vet_L_Max[k] : LunghezzaSagomaBarra(p);
            const float Lmin = k < t.Vet_L_Min.size() ? t.Vet_L_Min[k] : Lmax;
            const int pos = k < t.Vett_id.size() ? t.Vett_id[k] : 0;
            const bool campo = !lungoLaBarra && p.size() >= 2 && VoceACampoDiLunghezze(t, k, orizzontali);
            if (campo)
                std::snprintf(s, sizeof s, "%d \xC3\x98%d", t.Vett_Num[k], t.Vett_Fi[k]);
            else
                std::snprintf(s, sizeof s, "%d \xC3\x98%d L=%.0f", t.Vett_Num[k], t.Vett_Fi[k],
                              static_cast<double>(Lmax));
            std::string testo = s;
            if (pos > 0)
                testo += " Pos " + std::to_string(pos);
            float xa, xb, ya, yb, lung;
            EstremiLunghezzaPunti(p, xa, xb, ya, yb, lung);
            // Inclined pieces carry the text along them, each on its bundle's
            // outer side: above a rising left bar and a falling right one,
            // below the others (the two bars of a bundle lie close, and their
            // texts facing each other would meet); vertical shapes along
            // them, horizontal ones above.
            const bool verticale = yb - ya >= xb - xa;
            if (lungoLaBarra && p.size() == 2) {
                double a = std::atan2(p[1].Y - p[0].Y, p[1].X - p[0].X) * 180.0 / 3.14159265358979323846;
                if (a > 90)
                    a -= 180;
                else if (a <= -90)
                    a += 180;
                const bool sinistra = (t.VetLivSpezz.empty() ? k : barra) % 2 == 0;
                const bool sopra = a > 0 && a < 90 ? sinistra : a < 0 ? !sinistra : SegnoAlternato(k) > 0;
                d.Testo((p[0].X + p[1].X) / 2, (p[0].Y + p[1].Y) / 2, testo, sopra ? "CD" : "CU",
                        kAltezzaTestoParete, static_cast<float>(a), lt, kColoreDaLivello);
            } else if (verticale)
                d.Testo(xa - 3, (ya + yb) / 2, testo, "CU", kAltezzaTestoParete, 90, lt, kColoreDaLivello);
            else
                d.Testo((xa + xb) / 2, yb + 3, testo, "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
            if (campo) {
                const std::size_t j = LatoSagoma(p, orizzontali ? LatoTestoLunghezzaOriz(p) : LatoTestoLunghezzaVert(p));
                const auto& a = p[j];
                const auto& b = p[j + 1];
                const std::string r = "da " + std::to_string(static_cast<long long>(std::nearbyint(Lmin))) + " a " +
                                      std::to_string(static_cast<long long>(std::nearbyint(Lmax)));
                if (std::fabs(b.Y - a.Y) >= std::fabs(b.X - a.X))
                    d.Testo(std::max(a.X, b.X) + 3, (a.Y + b.Y) / 2, r, "CD", kAltezzaTestoParete, 90, lt,
                            kColoreDaLivello);
                else
                    d.Testo((a.X + b.X) / 2, std::min(a.Y, b.Y) - 3, r, "CU", kAltezzaTestoParete, 0, lt,
                            kColoreDaLivello);
            }
        }
    }
    // The marks of the closed shapes (stirrups) of a schedule.
    void DistintaChiusa(const TDatiGraf_Distinta& t)
    {
        if (t.VetPol.empty())
            return;
        const auto l = Livello(t.LayerC);
        const auto lt = Livello(checkdata::GDL_LIV_FERRIQ);
        for (std::size_t k = 0; k < t.VetPol.size(); ++k) {
            const auto& p = t.VetPol[k];
            Polilinea(p, false, l);
            if (p.size() < 2 || k >= t.Vett_Num.size() || k >= t.Vett_Fi.size())
                continue;
            ScriviMarcaFerroChiuso(t.Vett_Num[k], t.Vett_Fi[k], k < t.Vett_id.size() ? t.Vett_id[k] : 0, p, lt);
        }
    }
    // A closed shape's mark: its width above, its height right of it and
    // "2ø12 L=350 Pos 4" below.
    void ScriviMarcaFerroChiuso(int n, int fi, int pos, const TArrayPoints& p, const std::string& lt)
    {
        float xa, xb, ya, yb, L;
        EstremiLunghezzaPunti(p, xa, xb, ya, yb, L);
        auto intero = [](float v) { return std::to_string(static_cast<long>(std::nearbyint(v))); };
        d.Testo((xa + xb) / 2, yb + 3, intero(xb - xa), "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        d.Testo(xb + 17, (ya + yb) / 2, intero(yb - ya), "CD", kAltezzaTestoParete, -90, lt, kColoreDaLivello);
        std::string m = std::to_string(n) + "\xC3\xB8" + std::to_string(fi) + " L=" + intero(L);
        if (pos > 0)
            m += " Pos " + std::to_string(pos);
        d.Testo((xa + xb) / 2, ya - 17, m, "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
    }
};

} // namespace

std::string DescrizioneClsPerNorma(vantor::TNormativa norma, const vantor2::TMaterCls* c, std::string& messaggio)
{
    using vantor::TNormativa;
    if (norma != TNormativa::DM2018 && norma != TNormativa::DM2008 && norma != TNormativa::Eurocodici) {
        messaggio = "Materiali: la normativa del progetto non d\xC3\xA0 la classe del calcestruzzo";
        return {};
    }
    if (!c || !(c->fck > 0) || c->Rck <= 0) {
        messaggio = "Materiali: calcestruzzo senza classe di resistenza (fck o Rck non assegnati)";
        return {};
    }
    return c->TipoDaNorm(norma);
}

std::string DescrizioneAcciaioPerNorma(vantor::TNormativa norma, const vantor2::TMaterAcciaioArmature* a,
                                       bool orizzontali, std::string& messaggio)
{
    using vantor::TNormativa;
    const std::string quali = orizzontali ? "orizzontali" : "verticali";
    if (norma != TNormativa::DM2018 && norma != TNormativa::DM2008 && norma != TNormativa::Eurocodici) {
        messaggio = "Materiali: la normativa del progetto non d\xC3\xA0 il tipo dell'acciaio delle barre " + quali;
        return {};
    }
    if (!a || a->Nome.empty()) {
        messaggio = "Materiali: acciaio delle barre " + quali + " senza designazione";
        return {};
    }
    if (a->Nome == "B450A" || a->Nome == "B450C")
        return a->Nome;
    return "Utente";
}

namespace {

// The tables are laid out on a grid of 10 x 10 cells and drawn kScalaTabelle
// times larger: their texts then stand 1.8 mm high on the walls' 1:50 sheet
// (the least a print is read by) and the columns are wide enough for their
// headers and labels at that height ("Passo Oriz" beside "Passo Vert").
constexpr float kScalaTabelle = 1.8f;
constexpr float kRiga = 10 * kScalaTabelle, kTestoTabella = 5 * kScalaTabelle,
                kDistanzaTabelle = 10 * kScalaTabelle;

std::string Passo(double v) { return TestoPassoFerri(v); }

} // namespace

std::string TestoMisuraParete(double v) { return TestoPassoFerri(v); }

namespace {

// The column of tables, drawn downwards from (X, Y): Y is the top of the
// next row.
struct TTabelle {
    TScrittoreParete& w;
    std::string lc, lt;
    float X = 0, Y = 0;

    // The abscissa of the grid's column `dx`.
    float C(float dx) const { return X + kScalaTabelle * dx; }
    void Testo(float x, const std::string& t, const char* all)
    {
        w.d.Testo(x, Y, t, all, kTestoTabella, 0, lt, kColoreDaLivello);
    }
    void Titolo(float dx, const std::string& t)
    {
        w.d.Testo(C(dx), Y + 2 * kScalaTabelle, t, "CD", kTestoTabella, 0, lt, kColoreDaLivello);
        Y -= kRiga;
    }
    // The row frame, its bottom at Y and its top at Y + 10: outer lines, the
    // inner verticals at X + each of `v`.
    void Riga(float W, std::initializer_list<float> v)
    {
        W *= kScalaTabelle;
        w.d.Linea(X, Y, X + W, Y, lc, kColoreDaLivello);
        w.d.Linea(X, Y + kRiga, X + W, Y + kRiga, lc, kColoreDaLivello);
        w.d.Linea(X, Y, X, Y + kRiga, lc, kColoreDaLivello);
        w.d.Linea(X + W, Y, X + W, Y + kRiga, lc, kColoreDaLivello);
        for (const float x : v)
            w.d.Linea(C(x), Y, C(x), Y + kRiga, lc, kColoreDaLivello);
    }
    void Fine() { Y -= kRiga; }
    void Messaggio(const std::string& m)
    {
        w.d.Testo(X, Y + 2 * kScalaTabelle, m, "LD", kTestoTabella, 0, lt, kColoreDaLivello);
        Y -= kRiga;
    }
};

// A row frame of width W with the "Strato" separator at X + e when e > 0
// and the inner verticals at X + e + each of `v`.
void RigaCon(TTabelle& T, float W, float e, std::initializer_list<float> v)
{
    W *= kScalaTabelle;
    T.w.d.Linea(T.X, T.Y, T.X + W, T.Y, T.lc, kColoreDaLivello);
    T.w.d.Linea(T.X, T.Y + kRiga, T.X + W, T.Y + kRiga, T.lc, kColoreDaLivello);
    T.w.d.Linea(T.X, T.Y, T.X, T.Y + kRiga, T.lc, kColoreDaLivello);
    T.w.d.Linea(T.X + W, T.Y, T.X + W, T.Y + kRiga, T.lc, kColoreDaLivello);
    if (e > 0)
        T.w.d.Linea(T.C(e), T.Y, T.C(e), T.Y + kRiga, T.lc, kColoreDaLivello);
    for (const float x : v)
        T.w.d.Linea(T.C(e + x), T.Y, T.C(e + x), T.Y + kRiga, T.lc, kColoreDaLivello);
}

void RigaTabellaMaterialiPSCA(TTabelle& T, float e) { T.Riga(80 + e, {40 + e / 2}); }
// `ep`: the spacing column widened for its longest figure; `eq` the
// positions' column for its longest list.
void RigaTabellaArmaturePSCA(TTabelle& T, float e, float ep = 0, float eq = 0)
{
    RigaCon(T, 100 + e + ep + eq, e, {40, 60, 80 + ep});
}
void RigaTabellaLegaturePSCA(TTabelle& T, float e) { RigaCon(T, 140 + e, e, {40, 60, 100}); }
// `ep`: each figure's column widened for the longest figure.
void RigaTabellaForiPSCA(TTabelle& T, float ep = 0)
{
    T.Riga(100 + 4 * ep, {20, 40 + ep, 60 + 2 * ep, 80 + 3 * ep});
}
void RigaTabellaArmInclinataPSCA(TTabelle& T, float e) { RigaCon(T, 120 + e, e, {40, 60, 80, 100}); }

void DisegnaTabellaMaterialiPSCA(TTabelle& T, const checkdata::TInputPSCA& in, std::vector<std::string>& messaggi)
{
    const float e = in.DIP.size() == 1 ? 0.0f : 20.0f;
    const TMateriali& mat = vantor::At(in.DIP, 0).Mat;
    const auto norma = in.DGen.Normativa;
    T.Titolo(40 + e / 2, "Materiali");
    auto riga = [&](const std::string& etichetta, const std::string& valore) {
        RigaTabellaMaterialiPSCA(T, e);
        T.Testo(T.C(20 + e / 2), etichetta, "CD");
        T.Testo(T.C(60 + e), valore.empty() ? "-" : valore, "CD");
        T.Fine();
    };
    std::string m;
    riga("Cls", DescrizioneClsPerNorma(norma, mat.M_Cls, m));
    if (!m.empty())
        messaggi.push_back(m), m.clear();
    const bool uguali = mat.M_Arm_V && mat.M_Arm_O && mat.M_Arm_V->Nome == mat.M_Arm_O->Nome;
    if (uguali) {
        riga("Acciaio", DescrizioneAcciaioPerNorma(norma, mat.M_Arm_V, false, m));
        if (!m.empty())
            messaggi.push_back(m), m.clear();
    } else {
        riga("Acciaio Oriz", DescrizioneAcciaioPerNorma(norma, mat.M_Arm_O, true, m));
        if (!m.empty())
            messaggi.push_back(m), m.clear();
        riga("Acciaio Vert", DescrizioneAcciaioPerNorma(norma, mat.M_Arm_V, false, m));
        if (!m.empty())
            messaggi.push_back(m), m.clear();
    }
}

// The positions of panel i as the tables list them: those of its schedule
// entries (the starters under the lowest panel's vertical bars), which the
// elevation's marks carry.
std::string PosizioniOrizzontaliPSCA(const TGraficizzPSCA& g, std::size_t i)
{
    const auto& d = g.Distinta_AOr;
    return ElencoPosizioniPSCA(d, [&](std::size_t k) { return vantor::At(d.Vett_indImp, k) == static_cast<int>(i) + 1; });
}

std::string PosizioniVerticaliPSCA(const TGraficizzPSCA& g, std::size_t i, int fi)
{
    const auto& d = g.Distinta_AV;
    return ElencoPosizioniPSCA(d, [&](std::size_t k) {
        const int liv = vantor::At(d.Vett_indImp, k);
        return (liv == static_cast<int>(i) + 1 || (i == 0 && liv == 0)) && vantor::At(d.Vett_Fi, k) == fi;
    });
}

void DisegnaTabellaArmaturePSCA(TTabelle& T, const std::vector<TDatiOutPannello>& dop, const TGraficizzPSCA& g)
{
    const float e = dop.size() > 1 ? 20.0f : 0.0f;
    const auto& b0 = dop[0].ArmProg.DatiArmTrasvAggBordiParete;
    // The spacings print as the design holds them ("20.08"): the column
    // takes the longest, 0.8 of the text height (5) a character, 1 clear on
    // the left and the 2 of the right-aligned figures on the right, never
    // narrower than its 20.
    std::size_t caratteri = 0;
    for (const auto& p : dop) {
        const auto& a = p.ArmProg;
        caratteri = std::max({caratteri, Passo(a.ArmOr.Interax).size(), Passo(a.ArmV.Interax).size()});
        if (a.DatiArmTrasvAggBordiParete.Diametro > 0)
            caratteri = std::max(caratteri, Passo(a.DatiArmTrasvAggBordiParete.Interasse).size());
        if (!a.BDispUnifArm)
            caratteri = std::max(caratteri, Passo(a.ArmV.Interax_BlocInt).size());
    }
    const float ep = std::max(0.0f, 4.0f * static_cast<float>(caratteri) + 3 - 20);
    // The positions' column as wide as its longest list ("3, 4, 5").
    std::size_t cifre = 0;
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& a = dop[i].ArmProg;
        cifre = std::max({cifre, PosizioniOrizzontaliPSCA(g, i).size(),
                          PosizioniVerticaliPSCA(g, i, a.ArmV.DiametroProgetto).size()});
        if (!a.BDispUnifArm)
            cifre = std::max(cifre, PosizioniVerticaliPSCA(g, i, a.ArmV.DiamProg_BlocInt).size());
    }
    const float eq = std::max(0.0f, 4.0f * static_cast<float>(cifre) + 3 - 20);
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& a = dop[i].ArmProg;
        if (i == 0) {
            T.Titolo(50 + (e + ep + eq) / 2, "Armature");
            RigaTabellaArmaturePSCA(T, e, ep, eq);
            if (e > 0)
                T.Testo(T.C(10), "Strato", "CD");
            T.Testo(T.C(e + 20), "TIPO", "CD");
            T.Testo(T.C(e + 50), "\xC3\x98", "CD");
            T.Testo(T.C(e + 70 + ep / 2), "Passo", "CD");
            T.Testo(T.C(e + 90 + ep + eq / 2), "Pos", "CD");
            T.Fine();
        }
        auto riga = [&](const std::string& et, int fi, float passo, const std::string& pos, bool strato) {
            RigaTabellaArmaturePSCA(T, e, ep, eq);
            if (strato && e > 0)
                T.Testo(T.C(10), std::to_string(i + 1), "CD");
            T.Testo(T.C(e + 38), et, "RD");
            T.Testo(T.C(e + 58), std::to_string(fi), "RD");
            T.Testo(T.C(e + 78 + ep), Passo(passo), "RD");
            T.Testo(T.C(e + 98 + ep + eq), pos, "RD");
            T.Fine();
        };
        riga("Oriz.", a.ArmOr.DiametroProgetto, a.ArmOr.Interax, PosizioniOrizzontaliPSCA(g, i), true);
        const auto& bi = a.DatiArmTrasvAggBordiParete;
        if (bi.Diametro > 0)
            riga("Oriz. Inf.", bi.Diametro, bi.Interasse,
                 b0.Byte_Presenza_SX + b0.Byte_Presenza_DX == 2 ? "1, 2" : "1", false);
        if (a.BDispUnifArm) {
            riga("Vert.", a.ArmV.DiametroProgetto, a.ArmV.Interax,
                 PosizioniVerticaliPSCA(g, i, a.ArmV.DiametroProgetto), false);
        } else {
            riga("Vert. Z.C.", a.ArmV.DiametroProgetto, a.ArmV.Interax,
                 PosizioniVerticaliPSCA(g, i, a.ArmV.DiametroProgetto), false);
            riga("Vert. Z.N.C.", a.ArmV.DiamProg_BlocInt, a.ArmV.Interax_BlocInt,
                 PosizioniVerticaliPSCA(g, i, a.ArmV.DiamProg_BlocInt), false);
        }
    }
}

void DisegnaTabellaLegaturePSCA(TTabelle& T, const std::vector<TDatiOutPannello>& dop)
{
    const float e = dop.size() > 1 ? 20.0f : 0.0f;
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& a = dop[i].ArmProg;
        const auto& L = a.DatiArmLegature;
        if (i == 0) {
            T.Titolo(70 + e / 2, "LEGATURE");
            RigaTabellaLegaturePSCA(T, e);
            if (e > 0)
                T.Testo(T.C(10), "Strato", "CD");
            T.Testo(T.C(e + 20), "Zona", "CD");
            T.Testo(T.C(e + 50), "\xC3\x98", "CD");
            T.Testo(T.C(e + 80), "Passo Oriz", "CD");
            T.Testo(T.C(e + 120), "Passo Vert", "CD");
            T.Fine();
        }
        // The horizontal tie spacing: the untied bars between two tied ones
        // plus one, times the vertical bars' spacing. A design that kept no
        // ties (no diameter, no count a square metre) gives no figure to
        // print, and a spacing of 0 is none: "-", never a 0 or a spacing
        // made from nothing. Spacings print as laid (3 x 25.914 as 77.74:
        // rounded to 78 the ties read wider apart than they are).
        const bool registrate = L.Diametro > 0 || L.NumLegature_X_mq > 0;
        auto cella = [&](float v) { return registrate && v > 0 ? Passo(v) : std::string("-"); };
        auto riga = [&](const char* et, float passoOr, float passoV, bool strato) {
            RigaTabellaLegaturePSCA(T, e);
            if (strato && e > 0)
                T.Testo(T.C(10), std::to_string(i + 1), "CD");
            T.Testo(T.C(e + 38), et, "RD");
            T.Testo(T.C(e + 50), L.Diametro > 0 ? std::to_string(L.Diametro) : std::string("-"), "CD");
            T.Testo(T.C(e + 80), cella(passoOr), "CD");
            T.Testo(T.C(e + 120), cella(passoV), "CD");
            T.Fine();
        };
        // Out of the confined ends the web's rows where the bars are banded.
        const float passoWeb =
            !a.BDispUnifArm && a.ArmV.Interax_BlocInt > 0 ? a.ArmV.Interax_BlocInt : a.ArmV.Interax;
        riga("Non Conf", (L.NumBarreNonLegate_Z_NOTConf + 1) * passoWeb, L.Interax_Vert_NOTNOTConf, true);
        if (L.Interax_Vert_ZonaConf > 0)
            riga("Conf", (dop[0].ArmProg.DatiArmLegature.NumBarreNonLegate_ZonaConf + 1) * a.ArmV.Interax,
                 L.Interax_Vert_ZonaConf, false);
    }
}

void DisegnaTabellaForiPSCA(TTabelle& T, const checks::TDatiForo& f)
{
    if (f.GeomForo.empty())
        return;
    // The openings' places and sizes print as the model holds them
    // ("150.5"): the four figure columns take the longest, by the rule of
    // the "Armature" table's spacing column.
    std::size_t caratteri = 0;
    for (const auto& o : f.GeomForo)
        caratteri = std::max({caratteri, TestoMisuraParete(o.X).size(), TestoMisuraParete(o.Y).size(),
                              TestoMisuraParete(o.L_B).size(), TestoMisuraParete(o.L_H).size()});
    const float ep = std::max(0.0f, 4.0f * static_cast<float>(caratteri) + 3 - 20);
    T.Titolo(50 + 2 * ep, "Fori");
    RigaTabellaForiPSCA(T, ep);
    T.Testo(T.C(10), "NUM.", "CD");
    T.Testo(T.C(30 + ep / 2), "X", "CD");
    T.Testo(T.C(50 + 1.5f * ep), "Y", "CD");
    T.Testo(T.C(70 + 2.5f * ep), "Lx", "CD");
    T.Testo(T.C(90 + 3.5f * ep), "Ly", "CD");
    T.Fine();
    for (std::size_t k = 0; k < f.GeomForo.size(); ++k) {
        const auto& o = f.GeomForo[k];
        RigaTabellaForiPSCA(T, ep);
        T.Testo(T.C(18), std::to_string(k + 1), "RD");
        T.Testo(T.C(38 + ep), TestoMisuraParete(o.X), "RD");
        T.Testo(T.C(58 + 2 * ep), TestoMisuraParete(o.Y), "RD");
        T.Testo(T.C(78 + 3 * ep), TestoMisuraParete(o.L_B), "RD");
        T.Testo(T.C(98 + 4 * ep), TestoMisuraParete(o.L_H), "RD");
        T.Fine();
    }
}

void DisegnaTabellaArmInclinataPSCA(TTabelle& T, const std::vector<TDatiOutPannello>& dop, const TGraficizzPSCA& g)
{
    const auto& a0 = dop[0].ArmProg.ArmIncl;
    if (a0.FiBarreFascio == 0 || a0.NumBarreFascio == 0)
        return;
    const float e = dop.size() > 1 ? 20.0f : 0.0f;
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& ai = dop[i].ArmProg.ArmIncl;
        if (i == 0) {
            T.Titolo(55 + e / 2, "Armatura Inclinata alla base");
            RigaTabellaArmInclinataPSCA(T, e);
            if (e > 0)
                T.Testo(T.C(10), "Strato", "CD");
            T.Testo(T.C(e + 20), "TIPO", "CD");
            T.Testo(T.C(e + 50), "\xC3\x98", "CD");
            T.Testo(T.C(e + 70), "NUM.", "CD");
            T.Testo(T.C(e + 90), "Passo", "CD");
            T.Testo(T.C(e + 110), "Pos", "CD");
            T.Fine();
        }
        if (ai.FiBarreFascio == 0 || ai.NumBarreFascio == 0)
            continue;
        // The pieces of panel i's bundles, and the stirrups' entry of the
        // panels with bundles the one of this panel.
        const std::string pezzi = ElencoPosizioniPSCA(
            g.Distinta_AIncl, [&](std::size_t k) { return vantor::At(g.Distinta_AIncl.Vett_indImp, k) == static_cast<int>(i); });
        std::size_t conFasci = 0;
        for (std::size_t j = 0; j < i; ++j)
            if (dop[j].ArmProg.ArmIncl.FiBarreFascio != 0 && dop[j].ArmProg.ArmIncl.NumBarreFascio != 0)
                ++conFasci;
        const std::string staffe =
            ElencoPosizioniPSCA(g.Distinta_Stfe_AInc, [&](std::size_t k) { return k == conFasci; });
        // Each bundle is drawn as its four outer bars.
        RigaTabellaArmInclinataPSCA(T, e);
        if (e > 0)
            T.Testo(T.C(10), std::to_string(i + 1), "CD");
        T.Testo(T.C(e + 38), "Long.", "RD");
        T.Testo(T.C(e + 58), std::to_string(ai.FiBarreFascio), "RD");
        T.Testo(T.C(e + 78), std::to_string(4 * ai.NumBarreFascio), "RD");
        T.Testo(T.C(e / 2 + 98), "-", "CD");
        T.Testo(T.C(e + 118), pezzi, "RD");
        T.Fine();
        // The stirrups of the bundles: 8 mm, 25 apart, as the elevation draws them.
        RigaTabellaArmInclinataPSCA(T, e);
        T.Testo(T.C(e + 38), "Trasv.", "RD");
        T.Testo(T.C(e + 58), "8", "RD");
        T.Testo(T.C(e / 2 + 78), "-", "CD");
        T.Testo(T.C(e + 98), "25", "RD");
        T.Testo(T.C(e + 118), staffe, "RD");
        T.Fine();
    }
}

// The leaders and, per run of leaders of one group, a marker line and
// "Pos n". `xQuotaAltezza` is where the elevation's height dimension line
// runs left of the wall (NaN when none is drawn).
void DisegnaPosizioniFerriPSCA(TScrittoreParete& w, const TDatiPos& D, float xQuotaAltezza)
{
    const auto l = w.Livello(D.Layer_VPolPos);
    const auto lt = l;
    int c = 0;
    struct TMarcaVerticale {
        float x, y;
        std::string testo;
    };
    std::vector<TMarcaVerticale> verticali;
    enum Gruppo { Bordo, Orizz, Vert };
    auto gruppo = [&](const TVettPol& V, const vantor::TVetInteger* num, const vantor::TVetInteger* ctl, Gruppo k) {
        if (V.empty())
            return;
        if (k == Bordo)
            ++c;
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < V.size(); ++i) {
            const auto& r = V[i];
            w.Polilinea(r, false, l);
            const auto& p1 = vantor::At(r, 1);
            const float v = k == Vert ? p1.X : p1.Y;
            lo = std::min(lo, v), hi = std::max(hi, v);
            bool segue = false;
            if (i + 1 < V.size()) {
                const auto& a = vantor::At(r, 0);
                const auto& b = vantor::At(V[i + 1], 0);
                if (k == Bordo)
                    segue = a.X == b.X;
                else if (k == Orizz)
                    segue = a.X == b.X && vantor::At(*num, i) == vantor::At(*num, i + 1);
                else
                    segue = a.Y == b.Y && vantor::At(*num, i) == vantor::At(*num, i + 1) &&
                            vantor::At(*ctl, i) == vantor::At(*ctl, i + 1);
            }
            if (segue)
                continue;
            const float m = (lo + hi) / 2;
            if (k == Bordo) {
                w.Polilinea({{p1.X, m}, {p1.X + 20, m}}, false, l);
                w.d.Testo(p1.X + 20, m, "Pos " + std::to_string(c), "CD", 5, 0, lt, kColoreDaLivello);
            } else if (k == Orizz) {
                // A quarter up the bars' run, left of the wall: at its
                // middle the storey's height dimension is written.
                const float m = lo + (hi - lo) / 4;
                const std::string testo = "Pos " + std::to_string(vantor::At(*num, i));
                // The mark prints 2.5 mm high (12.5 at 1:50); where the
                // height dimension's line would run through it, it stands
                // left of that line, a quarter of its height clear, its
                // leader drawn on to it.
                constexpr float h = 12.5f;
                const float mezza = 0.4f * h * static_cast<float>(testo.size()) + 0.1f * h;
                float x = p1.X - 20;
                if (!std::isnan(xQuotaAltezza) && xQuotaAltezza > x - mezza && xQuotaAltezza < x + mezza)
                    x = xQuotaAltezza - 0.25f * h - mezza;
                w.Polilinea({{p1.X, m}, {x, m}}, false, l);
                w.d.Testo(x, m, testo, "CD", 5, 0, lt, kColoreDaLivello);
            } else {
                verticali.push_back({m, p1.Y, "Pos " + std::to_string(vantor::At(*num, i))});
            }
            lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        }
    };
    gruppo(D.VPolPos_AInfBdSx, nullptr, nullptr, Bordo);
    gruppo(D.VPolPos_AInfBdDx, nullptr, nullptr, Bordo);
    gruppo(D.VPolPos_AOr, &D.VettIndexPos_AOr, nullptr, Orizz);
    gruppo(D.VPolPos_AV, &D.VettIndexPos_AV, &D.VettControl_AV, Vert);
    // The vertical bars' marks hang in one row under the lowest foot, each
    // on a leader down from its own row of ticks: the storey bars' mark
    // written under their foot lay over the starters lapping there. The
    // marks print 2.5 mm high (12.5 at 1:50), side by side two heights
    // apart (closer, "Pos 2 Pos 3" read as one).
    if (verticali.empty())
        return;
    constexpr float h = 12.5f;
    float fondo = std::numeric_limits<float>::max();
    for (const auto& v : verticali) fondo = std::min(fondo, v.y);
    const float yT = fondo - 22;
    std::sort(verticali.begin(), verticali.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    float libero = std::numeric_limits<float>::lowest();
    for (const auto& v : verticali) {
        const float mezza = 0.4f * h * static_cast<float>(v.testo.size()) + 0.1f * h;
        const float x = std::max(v.x, libero + mezza);
        libero = x + mezza + 2 * h;
        w.Polilinea({{x, v.y}, {x, yT + 3}}, false, l);
        if (x != v.x)
            w.Polilinea({{v.x, v.y}, {x, v.y}}, false, l);
        w.d.Testo(x, yT, v.testo, "CU", 5, 0, lt, kColoreDaLivello);
    }
}

// The elevation: the outline with the numbered openings and the wall's
// height dimension, the floor marks with the storey heights, the grid-line
// marks, every bar group. Returns where the height dimension's line runs
// (NaN when none is drawn).
float DisegnaProspettoPSCA(TScrittoreParete& w, const TGraficizzPSCA& g, const checkdata::TInputPSCA* in)
{
    float xQuotaAltezza = std::numeric_limits<float>::quiet_NaN();
    auto& d = w.d;
    const auto lc = w.Livello(g.Layer_Contorni);
    const auto lq = w.Livello(g.Layer_Quote_Cont);
    float Ymin = std::numeric_limits<float>::max(), Ymax = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < g.ContornoProsp.size(); ++i) {
        const auto& c = g.ContornoProsp[i];
        if (c.empty())
            continue;
        w.Polilinea(c, true, lc);
        float xa = c[0].X, xb = c[0].X, ya = c[0].Y, yb = c[0].Y;
        for (const auto& q : c)
            xa = std::min(xa, q.X), xb = std::max(xb, q.X), ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
        Ymin = std::min(Ymin, ya), Ymax = std::max(Ymax, yb);
        if (i == 0) {
            float off = g.MarcaPiano.VPol.empty() ? 20.0f : 70.0f;
            if (in && !in->DIP.empty() && in->DIP[0].Geo.BPil_CA_Sx)
                off += in->DIP[0].Geo.Lung_PilSx + 20;
            w.ScriviQuotaMisurataDxf(xa - off, ya, xa - off, yb, 1, lq);
            if (yb - ya > 0.01f)
                xQuotaAltezza = xa - off;
        } else if (i < g.VetBolForiContornoProsp.size() && g.VetBolForiContornoProsp[i]) {
            // A numbered opening: its number in a small circle at its corner.
            const int n = i < g.VetIndForiContProsp.size() ? g.VetIndForiContProsp[i] : static_cast<int>(i) - 1;
            d.Testo(xa + 3, ya + 3, std::to_string(n + 1), "LD", kAltezzaTestoParete, 0, lc, kColoreDaLivello);
            d.Cerchio(xa + 2, ya + 2, 2, lc, kColoreDaLivello);
        }
    }
    const auto& M = g.MarcaPiano.VPol;
    if (!M.empty()) {
        const auto lm = w.Livello(g.MarcaPiano.LayerC);
        for (std::size_t k = 0; k < M.size(); ++k) {
            const auto& p0 = vantor::At(M[k], 0);
            const auto& p1 = vantor::At(M[k], 1);
            d.LineaT(p0.X, p0.Y, p1.X, p1.Y, 1, lm, kColoreDaLivello);
            w.ScriviQuotaMisurataDxf(p0.X, k == 0 ? Ymin : M[k - 1][0].Y, p0.X, p0.Y, 1, lq);
        }
        w.ScriviQuotaMisurataDxf(M.back()[0].X, M.back()[0].Y, M.back()[0].X, Ymax, 1, lq);
    }
    if (!g.MarcaFF.VPol.empty()) {
        const auto lf = w.Livello(g.MarcaFF.LayerC);
        for (const auto& m : g.MarcaFF.VPol)
            if (m.size() >= 2)
                d.LineaT(m[0].X, m[0].Y, m[1].X, m[1].Y, 1, lf, kColoreDaLivello);
    }
    for (const TGrafElem* e : {&g.ArmV_InProsp, &g.ArmOr_InProsp, &g.Arm_Incl_InProsp})
        if (!e->VPol.empty())
            w.Gruppo(*e);
    // The stirrups of the bundles on the bundles' layer.
    if (!g.Arm_Stf_SAIncProsp.VPol.empty()) {
        const auto l = w.Livello(g.Arm_Incl_InProsp.LayerC);
        for (const auto& p : g.Arm_Stf_SAIncProsp.VPol)
            w.Polilinea(p, false, l);
    }
    for (const TGrafElem* e : {&g.InfBordi_InProsp_SX, &g.InfBordi_InProsp_DX, &g.ArmContFori})
        if (!e->VPol.empty())
            w.Gruppo(*e);
    return xQuotaAltezza;
}

// The bar schedules beside the elevation.
void DisegnaDistinteFerriPSCA(TScrittoreParete& w, const TGraficizzPSCA& g)
{
    w.Distinta(g.Distinta_AV);
    w.Distinta(g.Distinta_AOr, false, true);
    w.DistintaChiusa(g.Distinta_InfBordi);
    if (!g.Distinta_Leg.VetPol.empty()) {
        const auto l = w.Livello(g.Distinta_Leg.LayerC);
        for (const auto& p : g.Distinta_Leg.VetPol)
            w.Polilinea(p, false, l);
    }
    w.Distinta(g.Distinta_AIncl, true);
    w.DistintaChiusa(g.Distinta_Stfe_AInc);
}

// A cross-section: outline (the horizontal one with the wall's length, the
// end columns' lengths and the thickness), the bars end-on with a dimension
// at every change of their spacing along the row (the vertical section: its
// first spacing), the bars along, the edge hoops (the vertical section: their
// first spacing), the ties, the inclined bars cut.
void DisegnaSezionePSCA(TScrittoreParete& w, bool orizzontale, const checkdata::TInputPSCA* in,
                        const checkdata::TOutputPSCA* out, const std::vector<TDatiOutPannello>& dop,
                        TGestDatLayer layerContorni, TGestDatLayer layerQuote, const TDatiGraf_Sez& s)
{
    auto& d = w.d;
    const auto lc = w.Livello(layerContorni);
    const auto lq = w.Livello(layerQuote);
    float xa = std::numeric_limits<float>::max(), xb = std::numeric_limits<float>::lowest(), ya = xa, yb = xb;
    for (const auto& p : s.SezioneG) {
        w.Polilinea(p, true, lc);
        for (const auto& q : p)
            xa = std::min(xa, q.X), xb = std::max(xb, q.X), ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
    }
    if (orizzontale && xa <= xb && in && !in->DIP.empty()) {
        const TDG_1P& geo = in->DIP[0].Geo;
        w.ScriviQuotaMisurataDxf(xa, yb + 20, xb, yb + 20, -1, lq);
        if (geo.BPil_CA_Sx)
            w.ScriviQuotaMisurataDxf(xa - geo.Lung_PilSx, yb + 20, xa, yb + 20, -1, lq);
        if (geo.BPil_CA_Dx)
            w.ScriviQuotaMisurataDxf(xb, yb + 20, xb + geo.Lung_Pil_Dx, yb + 20, -1, lq);
        const float x = xa - 20 - (geo.BPil_CA_Sx ? geo.Lung_PilSx : 0.0f);
        w.ScriviQuotaMisurataDxf(x, ya, x, yb, 1, lq);
    }
    for (const auto& p : s.Sez_PartDurisol)
        w.Polilinea(p, true, lc);
    for (const auto& p : s.SezionePil)
        w.Polilinea(p, true, lc);
    const bool durisol = in && in->DGen.B_DURISOL;
    const int strati = durisol && in->DGen.Dt_DURISOL ? in->DGen.Dt_DURISOL->Cassero.Barre : 0;
    const std::size_t n = ((!durisol && out && !out->PaCA_ArmMonoStrato) || strati == 2) ? 2 : 1;
    if (!s.VettArm.empty()) {
        const auto la = w.Livello(s.Layer_VettArmInSez);
        float a = 20, b = 20;
        if (!durisol && !dop.empty()) {
            const auto& ap = dop[0].ArmProg;
            const float cp = ap.Coprif_Prog > 0 ? ap.Coprif_Prog : (in ? in->Geom.Coprif : 0.0f);
            a = ap.ArmOr.DiametroProgetto / 20.0f + cp;
            b = ap.ArmOr.DiametroProgetto / 10.0f + cp + ap.ArmV.DiametroProgetto / 20.0f;
        }
        float passo = 0;
        bool verticale = false;
        for (std::size_t j = 0; j < s.VettArm.size(); ++j) {
            const auto& r = s.VettArm[j];
            if (r.d > 0)
                d.Cerchio(r.p.x, r.p.Y, r.d / 20.0f, la, kColoreDaLivello);
            if (j < n || r.id != static_cast<int32_t>(n))
                continue;
            const auto& q = s.VettArm[j - n];
            if (orizzontale) {
                if (std::fabs(r.p.x - q.p.x - passo) >= 1) {
                    w.ScriviQuotaMisurataDxf(q.p.x, r.p.Y - 20 - a, r.p.x, r.p.Y - 20 - a, 1, lq);
                    passo = r.p.x - q.p.x;
                }
            } else if (!verticale && std::fabs(r.p.Y - q.p.Y - passo) >= 1) {
                w.ScriviQuotaMisurataDxf(r.p.x + 20 + b, q.p.Y, r.p.x + 20 + b, r.p.Y, -1, lq);
                passo = r.p.Y - q.p.Y;
                verticale = true;
            }
        }
    }
    for (const TGrafElem* e : {&s.Vett_Pol_1_Arm, &s.Vett_Pol_2_Arm})
        if (!e->VPol.empty())
            w.Gruppo(*e);
    const auto& B = s.Vett_Pol_InfBordi.VPol;
    if (!B.empty()) {
        w.Gruppo(s.Vett_Pol_InfBordi);
        if (!orizzontale)
            for (std::size_t j = 1; j < B.size(); ++j) {
                const auto& p = vantor::At(B[j], 0);
                const auto& q = vantor::At(B[j - 1], 0);
                if (p.Y - q.Y != 0) {
                    w.ScriviQuotaMisurataDxf(p.X - 20, q.Y, p.X - 20, p.Y, 1, lq);
                    break;
                }
            }
    }
    if (!s.Legature_Sez.VPol.empty())
        w.Gruppo(s.Legature_Sez);
    if (orizzontale && !s.Vett_Arm_Incl.empty()) {
        const auto la = w.Livello(s.Layer_VettArmInSez);
        for (const auto& r : s.Vett_Arm_Incl)
            if (r.d > 0)
                d.Cerchio(r.p.x, r.p.Y, r.d / 20.0f, la, kColoreDaLivello);
    }
}

// The number of bar layers a block detail compares its bars over: one for
// a block holding one bar a position, two otherwise.
std::size_t StratiParticolareBlocco(const checkdata::TInputPSCA* in)
{
    const bool durisol = in && in->DGen.B_DURISOL;
    const int strati = durisol && in->DGen.Dt_DURISOL ? in->DGen.Dt_DURISOL->Cassero.Barre : 0;
    return durisol && strati != 2 ? 1 : 2;
}

// One enlarged detail of the block of a block-formwork wall (`tipo` 0 the
// frame with the details' title, 1 the plan section, 2 the front view, 3
// the side view): outlines with their real sizes (the drawing is magnified
// by the sheet's factor, the dimensions state the block's centimetres), the
// caption, the cavity's sizes on the section, the bars end-on with the
// drawn distance of their spacing, the bars along.
void DisegnaParticolareBloccoPSCA(TScrittoreParete& w, const checkdata::TInputPSCA* in, TGestDatLayer layerContorni,
                                  bool quote, uint8_t tipo, const TDatiGraf_Sez& s, TGestDatLayer layerQuote)
{
    const float F = w.FattoreAmplificazioneParticolari > 0 ? w.FattoreAmplificazioneParticolari : 1.0f;
    if (!s.SezioneG.empty()) {
        const auto lc = w.Livello(layerContorni);
        float xa = std::numeric_limits<float>::max(), xb = std::numeric_limits<float>::lowest(), ya = xa, yb = xb;
        for (const auto& p : s.SezioneG) {
            w.Polilinea(p, true, lc);
            float x0, x1, y0, y1, l;
            EstremiLunghezzaPunti(p, x0, x1, y0, y1, l);
            if (!p.empty())
                xa = std::min(xa, x0), xb = std::max(xb, x1), ya = std::min(ya, y0), yb = std::max(yb, y1);
        }
        if (quote) {
            const auto lq = w.Livello(layerQuote);
            w.ScriviQuotaValoreDxf(xa, ya - 25, xb, ya - 25, 1, (xb - xa) / F, lq);
            w.ScriviQuotaValoreDxf(xa - 25, ya, xa - 25, yb, 1, (yb - ya) / F, lq);
        }
        const auto lt = w.Livello(checkdata::GDL_LIV_TESTI);
        struct TDidascalia {
            const char *testo, *allineamento;
            float dx, dy;
        };
        static constexpr TDidascalia didascalie[4] = {{"PARTICOLARI BLOCCO DURISOL ", "UL", 0, 45},
                                                      {"Sezione ", "CD", 30, 45},
                                                      {"Vista Frontale ", "CD", 40, 20},
                                                      {"Vista Laterale ", "CD", 40, 20}};
        if (tipo < 4) {
            const auto& c = didascalie[tipo];
            w.d.Testo(xa + c.dx, yb + c.dy, c.testo, c.allineamento, kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        }
        // The section's cavity (its third outline): width and height.
        if (tipo == 1 && s.SezioneG.size() > 2 && quote) {
            float x0, x1, y0, y1, l;
            EstremiLunghezzaPunti(s.SezioneG[2], x0, x1, y0, y1, l);
            const auto lq = w.Livello(layerQuote);
            w.ScriviQuotaValoreDxf(x0, y1 + 25, x1, y1 + 25, -1, (x1 - x0) / F, lq);
            w.ScriviQuotaValoreDxf(x1 + 35, y0, x1 + 35, y1, -1, (y1 - y0) / F, lq);
        }
    }
    if (!s.VettArm.empty()) {
        const auto la = w.Livello(s.Layer_VettArmInSez);
        const std::size_t n = StratiParticolareBlocco(in);
        float passo = 0;
        for (std::size_t i = 0; i < s.VettArm.size(); ++i) {
            const auto& r = s.VettArm[i];
            if (r.d > 0)
                w.d.Cerchio(r.p.x, r.p.Y, r.d / 20.0f, la, kColoreDaLivello);
            if (i < n || r.id != static_cast<int32_t>(n))
                continue;
            const auto& q = s.VettArm[i - n];
            if (r.p.x - q.p.x != passo) {
                w.ScriviQuotaMisurataDxf(q.p.x, r.p.Y - 40, r.p.x, r.p.Y - 40, 1, w.Livello(layerQuote));
                passo = r.p.x - q.p.x;
            }
        }
    }
    for (const TGrafElem* e : {&s.Vett_Pol_1_Arm, &s.Vett_Pol_2_Arm})
        if (!e->VPol.empty())
            w.Gruppo(*e);
}

// The details of a block-formwork wall: the section, the front and the
// side view with their sizes, then the frame with the title; false, none
// drawn, for any other wall.
bool DisegnaParticolariBloccoPSCA(TScrittoreParete& w, const checkdata::TInputPSCA* in, const TGraficizzPSCA& g)
{
    // Without the wall's input the frame the record holds tells a block wall.
    if (in ? !in->DGen.B_DURISOL : g.Bordatura_PartSez.SezioneG.empty())
        return false;
    DisegnaParticolareBloccoPSCA(w, in, g.Layer_Contorni, true, 1, g.ParticolareSez_Or_Blocco, g.Layer_Quote_Cont);
    DisegnaParticolareBloccoPSCA(w, in, g.Layer_Contorni, true, 2, g.ParticolareSez_V_VFr_Blocco, g.Layer_Quote_Cont);
    DisegnaParticolareBloccoPSCA(w, in, g.Layer_Contorni, true, 3, g.ParticolareSez_V_VL_Blocco, g.Layer_Quote_Cont);
    DisegnaParticolareBloccoPSCA(w, in, g.Layer_Contorni, false, 0, g.Bordatura_PartSez, g.Layer_Quote_Cont);
    return true;
}

} // namespace

std::vector<double> DisegnaParetePSCA(fondazioni::TDestinazioneDxf& d, const TGraficizzPSCA& g,
                                      const TTavolaPSCA& t)
{
    std::vector<double> ingranditi;
    TScrittoreParete w(d);
    w.FattoreAmplificazioneParticolari = g.FactAmpl_PartSez;
    const auto lt = w.Livello(checkdata::GDL_LIV_TESTI);
    const auto& Q = g.QuotatureGen;
    const std::string titolo = Q.Titolo.Titolo_TipoPar + std::to_string(t.Indice + 1) + "   " + t.NomePiano +
                               "   " + Q.Titolo.Titolo_FF;
    if (!g.BDatiGraf_Ok) {
        const std::string nome = "Parete " + std::to_string(t.Indice + 1) + "   " + t.NomePiano;
        // A storey wall with openings designed by piers and lintels has no
        // panel layout: its elevation is drawn from the piers' and the
        // lintels' own records.
        std::string motivoMaschi;
        if (t.In && t.Out && PareteProgettataPerMaschi(*t.Out)) {
            const auto a = CalcolaGraficizzAperture(*t.In, *t.Out);
            if (a.Ok) {
                if (DisegnaPareteAperture(d, a, nome, t.ScalaFoglio) > 0)
                    ingranditi.push_back(kIngrandimentoSezioniMaschi);
                return ingranditi;
            }
            motivoMaschi = a.Motivo;
        }
        d.Testo(0, 0, nome, "LD", 2 * kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        d.Testo(0, -40, g.MotivoNonDisegnabile.empty() ? "Parete non disegnabile" : g.MotivoNonDisegnabile, "LD",
                kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        if (!motivoMaschi.empty())
            d.Testo(0, -60, motivoMaschi, "LD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        return ingranditi;
    }
    std::vector<TDatiOutPannello> dop;
    if (t.In && t.Out && !t.In->DIP.empty()) {
        std::string motivo;
        dop = DatiOutPannelli(*t.Out, t.In->DIP.size(), motivo);
    }
    w.Livello(g.Layer_Quote_Ferri);
    w.Livello(g.Layer_Contorni);
    w.Livello(g.Layer_Quote_Cont);
    const float xQuotaAltezza = DisegnaProspettoPSCA(w, g, t.In);
    DisegnaDistinteFerriPSCA(w, g);
    // The title at the place the record gives, then the grid-line numbers.
    for (std::size_t k = 0; k < Q.Quotatura.size(); ++k) {
        const auto& q = Q.Quotatura[k];
        const auto l = w.Livello(q.LayerC);
        if (k == 0)
            d.Testo(q.Pos_Testo.X, q.Pos_Testo.Y, titolo, "LD", 20, 0, l, kColoreDaLivello);
        else
            d.Testo(q.Pos_Testo.X, q.Pos_Testo.Y, q.Testo, q.Pos_Str, q.DimTesto, 0, l, kColoreDaLivello);
    }
    DisegnaSezionePSCA(w, true, t.In, t.Out, dop, g.Layer_Contorni, g.Layer_Quote_Cont, g.Sez_Tras_Or_PSCA);
    DisegnaSezionePSCA(w, false, t.In, t.Out, dop, g.Layer_Contorni, g.Layer_Quote_Cont, g.Sez_Tras_Vert_PSCA);
    if (t.In && t.Out && !t.In->DIP.empty()) {
        TTabelle T{w, w.Livello(g.DatiTabelle.LayerC), w.Livello(g.DatiTabelle.Layer_Testi)};
        T.X = g.DatiTabelle.X_Or;
        T.Y = g.DatiTabelle.Y_Or;
        // With the bars from the foundation the tables start below it.
        const TGeom_PCAPlus& geom = t.In->Geom;
        if (t.Pref.Arm_DaFondaz && geom.PresFond_Base)
            T.Y -= geom.H_Fond;
        std::vector<std::string> messaggi;
        DisegnaTabellaMaterialiPSCA(T, *t.In, messaggi);
        for (const auto& m : messaggi)
            T.Messaggio(m);
        if (!dop.empty()) {
            T.Y -= kDistanzaTabelle;
            DisegnaTabellaArmaturePSCA(T, dop, g);
            const TDGen& dg = t.In->DGen;
            if (!dg.B_DURISOL && !t.Out->PaCA_ArmMonoStrato) {
                T.Y -= kDistanzaTabelle;
                DisegnaTabellaLegaturePSCA(T, dop);
            }
            T.Y -= kDistanzaTabelle;
            DisegnaTabellaForiPSCA(T, g.DFori_Uniti);
            T.Y -= kDistanzaTabelle;
            DisegnaTabellaArmInclinataPSCA(T, dop, g);
        }
    }
    DisegnaPosizioniFerriPSCA(w, g.DatiPos, xQuotaAltezza);
    if (DisegnaParticolariBloccoPSCA(w, t.In, g) && g.FactAmpl_PartSez > 0)
        ingranditi.push_back(g.FactAmpl_PartSez);
    float y = (Q.Quotatura.empty() ? w.yMax : Q.Quotatura[0].Pos_Testo.Y + 20) + 15;
    for (const auto& n : g.Note) {
        d.Testo(0, y, n, "LD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        y += 1.5f * kAltezzaTestoParete;
    }
    return ingranditi;
}

} // namespace drawings::pareti

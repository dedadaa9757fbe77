#include "drawings/pareti/PaCA_DisegnoParete.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "checkdata/UGestioneDatiLayer.h"
#include "platform/vantor2/Materiali.h"

namespace drawings::pareti {

namespace {

constexpr int kColoreDaLivello = 256;
constexpr float kAltezzaTestoParete = 10;

struct TScrittoreParete {
    explicit TScrittoreParete(fondazioni::TDestinazioneDxf& dest) : d(dest) {}
    fondazioni::TDestinazioneDxf& d;
    std::set<int> livelli;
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
    void Sezione(const TDatiGraf_Sez& s)
    {
        const auto lc = Livello(checkdata::GDL_LIV_CONTORNI);
        for (const auto& p : s.SezioneG)
            Polilinea(p, true, lc);
        for (const auto& p : s.SezionePil)
            Polilinea(p, true, lc);
        const auto la = Livello(s.Layer_VettArmInSez);
        for (const auto& a : s.VettArm)
            if (a.d > 0)
                d.Cerchio(a.p.x, a.p.Y, a.d / 20.0f, la, kColoreDaLivello);
        for (const TGrafElem* e : {&s.Vett_Pol_1_Arm, &s.Vett_Pol_2_Arm, &s.Vett_Pol_InfBordi, &s.Legature_Sez})
            Gruppo(*e);
    }
    // Each shape with its count, diameter, length and position ("12 Ø14
    // L=396 Pos 4"; a group of bars of different lengths gives both).
    void Distinta(const TDatiGraf_Distinta& t, bool lungoLaBarra = false)
    {
        if (t.VetPol.empty())
            return;
        const auto l = Livello(t.LayerC);
        const auto lt = Livello(checkdata::GDL_LIV_TESTI);
        for (std::size_t k = 0; k < t.VetPol.size(); ++k) {
            const auto& p = t.VetPol[k];
            Polilinea(p, false, l);
            if (p.empty() || k >= t.Vett_Num.size() || k >= t.Vett_Fi.size())
                continue;
            char s[112];
            const float Lmax = k < t.Vet_L_Max.size() ? t.Vet_L_Max[k] : LunghezzaSagomaBarra(p);
            const float Lmin = k < t.Vet_L_Min.size() ? t.Vet_L_Min[k] : Lmax;
            const int pos = k < t.Vett_id.size() ? t.Vett_id[k] : 0;
            if (Lmax - Lmin >= 0.5f)
                std::snprintf(s, sizeof s, "%d \xC3\x98%d L=%.0f\xC3\xB7%.0f", t.Vett_Num[k], t.Vett_Fi[k],
                              static_cast<double>(Lmin), static_cast<double>(Lmax));
            else
                std::snprintf(s, sizeof s, "%d \xC3\x98%d L=%.0f", t.Vett_Num[k], t.Vett_Fi[k],
                              static_cast<double>(Lmax));
            std::string testo = s;
            if (pos > 0)
                testo += " Pos " + std::to_string(pos);
            float xa = p[0].X, ya = p[0].Y, xb = p[0].X, yb = p[0].Y;
            for (const auto& q : p) {
                xa = std::min(xa, q.X), xb = std::max(xb, q.X);
                ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
            }
            // Inclined pieces carry the text along them, on alternate sides
            // (neighbouring pieces lie close); vertical shapes along them,
            // horizontal ones above.
            if (lungoLaBarra && p.size() == 2) {
                double a = std::atan2(p[1].Y - p[0].Y, p[1].X - p[0].X) * 180.0 / 3.14159265358979323846;
                if (a > 90)
                    a -= 180;
                else if (a <= -90)
                    a += 180;
                d.Testo((p[0].X + p[1].X) / 2, (p[0].Y + p[1].Y) / 2, testo, k % 2 ? "CU" : "CD",
                        kAltezzaTestoParete, static_cast<float>(a), lt, kColoreDaLivello);
            } else if (yb - ya >= xb - xa)
                d.Testo(xa - 3, (ya + yb) / 2, testo, "CU", kAltezzaTestoParete, 90, lt, kColoreDaLivello);
            else
                d.Testo((xa + xb) / 2, yb + 3, testo, "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        }
    }
    // A closed shape (stirrup): its width above, its height right of it and
    // "2ø12 L=350 Pos 4" below.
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
            float xa = p[0].X, ya = p[0].Y, xb = p[0].X, yb = p[0].Y;
            for (const auto& q : p) {
                xa = std::min(xa, q.X), xb = std::max(xb, q.X);
                ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
            }
            auto intero = [](float v) { return std::to_string(static_cast<long>(std::nearbyint(v))); };
            d.Testo((xa + xb) / 2, yb + 3, intero(xb - xa), "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
            d.Testo(xb + 17, (ya + yb) / 2, intero(yb - ya), "CD", kAltezzaTestoParete, -90, lt, kColoreDaLivello);
            std::string m = std::to_string(t.Vett_Num[k]) + "\xC3\xB8" + std::to_string(t.Vett_Fi[k]) + " L=" +
                            intero(LunghezzaSagomaBarra(p));
            if (k < t.Vett_id.size() && t.Vett_id[k] > 0)
                m += " Pos " + std::to_string(t.Vett_id[k]);
            d.Testo((xa + xb) / 2, ya - 17, m, "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        }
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

constexpr float kRiga = 10, kTestoTabella = 5, kDistanzaTabelle = 10;

std::string Intero(double v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); }

// The column of tables, drawn downwards from (X, Y): Y is the top of the
// next row.
struct TTabelle {
    TScrittoreParete& w;
    std::string lc, lt;
    float X = 0, Y = 0;

    void Testo(float x, const std::string& t, const char* all)
    {
        w.d.Testo(x, Y, t, all, kTestoTabella, 0, lt, kColoreDaLivello);
    }
    void Titolo(float dx, const std::string& t)
    {
        w.d.Testo(X + dx, Y + 2, t, "CD", kTestoTabella, 0, lt, kColoreDaLivello);
        Y -= kRiga;
    }
    // The row frame, its bottom at Y and its top at Y + 10: outer lines, the
    // inner verticals at X + each of `v`.
    void Riga(float W, std::initializer_list<float> v)
    {
        w.d.Linea(X, Y, X + W, Y, lc, kColoreDaLivello);
        w.d.Linea(X, Y + kRiga, X + W, Y + kRiga, lc, kColoreDaLivello);
        w.d.Linea(X, Y, X, Y + kRiga, lc, kColoreDaLivello);
        w.d.Linea(X + W, Y, X + W, Y + kRiga, lc, kColoreDaLivello);
        for (const float x : v)
            w.d.Linea(X + x, Y, X + x, Y + kRiga, lc, kColoreDaLivello);
    }
    void Fine() { Y -= kRiga; }
    void Messaggio(const std::string& m)
    {
        w.d.Testo(X, Y + 2, m, "LD", kTestoTabella, 0, lt, kColoreDaLivello);
        Y -= kRiga;
    }
};

// A row frame of width W with the "Strato" separator at X + e when e > 0
// and the inner verticals at X + e + each of `v`.
void RigaCon(TTabelle& T, float W, float e, std::initializer_list<float> v)
{
    // Draws the frame with the "Strato" separator when e > 0.
    T.w.d.Linea(T.X, T.Y, T.X + W, T.Y, T.lc, kColoreDaLivello);
    T.w.d.Linea(T.X, T.Y + kRiga, T.X + W, T.Y + kRiga, T.lc, kColoreDaLivello);
    T.w.d.Linea(T.X, T.Y, T.X, T.Y + kRiga, T.lc, kColoreDaLivello);
    T.w.d.Linea(T.X + W, T.Y, T.X + W, T.Y + kRiga, T.lc, kColoreDaLivello);
    if (e > 0)
        T.w.d.Linea(T.X + e, T.Y, T.X + e, T.Y + kRiga, T.lc, kColoreDaLivello);
    for (const float x : v)
        T.w.d.Linea(T.X + e + x, T.Y, T.X + e + x, T.Y + kRiga, T.lc, kColoreDaLivello);
}

void TabellaMateriali(TTabelle& T, const checkdata::TInputPSCA& in, std::vector<std::string>& messaggi)
{
    const float e = in.DIP.size() == 1 ? 0.0f : 20.0f;
    const auto& mat = vantor::At(in.DIP, 0).Mat;
    const auto norma = in.DGen.Normativa;
    T.Titolo(40 + e / 2, "Materiali");
    auto riga = [&](const std::string& etichetta, const std::string& valore) {
        T.Riga(80 + e, {40 + e / 2});
        T.Testo(T.X + 20 + e / 2, etichetta, "CD");
        T.Testo(T.X + 60 + e, valore.empty() ? "-" : valore, "CD");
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

int PosizioneDiametro(const TNumeriPosizione& n, int fi) { return fi == n.FiMax ? n.PosV1 : n.PosV2; }

void TabellaArmature(TTabelle& T, const std::vector<TDatiOutPannello>& dop, const TGraficizzPSCA& g)
{
    const float e = dop.size() > 1 ? 20.0f : 0.0f;
    const float W = 100 + e;
    const auto& b0 = dop[0].ArmProg.DatiArmTrasvAggBordiParete;
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& a = dop[i].ArmProg;
        const auto n = NumeriPosizioneElementoPSCA(dop, g, static_cast<int>(i));
        if (i == 0) {
            T.Titolo(50 + e / 2, "Armature");
            RigaCon(T, W, e, {40, 60, 80});
            if (e > 0)
                T.Testo(T.X + 10, "Strato", "CD");
            T.Testo(T.X + e + 20, "TIPO", "CD");
            T.Testo(T.X + e + 50, "\xC3\x98", "CD");
            T.Testo(T.X + e + 70, "Passo", "CD");
            T.Testo(T.X + e + 90, "Pos", "CD");
            T.Fine();
        }
        auto riga = [&](const std::string& et, int fi, float passo, const std::string& pos, bool strato) {
            RigaCon(T, W, e, {40, 60, 80});
            if (strato && e > 0)
                T.Testo(T.X + 10, std::to_string(i + 1), "CD");
            T.Testo(T.X + e + 38, et, "RD");
            T.Testo(T.X + e + 58, std::to_string(fi), "RD");
            T.Testo(T.X + e + 78, Intero(passo), "RD");
            T.Testo(T.X + e + 98, pos, "RD");
            T.Fine();
        };
        riga("Oriz.", a.ArmOr.DiametroProgetto, a.ArmOr.Interax, std::to_string(n.PosOr), true);
        const auto& bi = a.DatiArmTrasvAggBordiParete;
        if (bi.Diametro > 0)
            riga("Oriz. Inf.", bi.Diametro, bi.Interasse,
                 b0.Byte_Presenza_SX + b0.Byte_Presenza_DX == 2 ? "1, 2" : "1", false);
        if (a.BDispUnifArm) {
            riga("Vert.", a.ArmV.DiametroProgetto, a.ArmV.Interax,
                 std::to_string(PosizioneDiametro(n, a.ArmV.DiametroProgetto)), false);
        } else {
            riga("Vert. Z.C.", a.ArmV.DiametroProgetto, a.ArmV.Interax,
                 std::to_string(PosizioneDiametro(n, a.ArmV.DiametroProgetto)), false);
            riga("Vert. Z.N.C.", a.ArmV.DiamProg_BlocInt, a.ArmV.Interax_BlocInt,
                 std::to_string(PosizioneDiametro(n, a.ArmV.DiamProg_BlocInt)), false);
        }
    }
}

void TabellaLegature(TTabelle& T, const std::vector<TDatiOutPannello>& dop)
{
    const float e = dop.size() > 1 ? 20.0f : 0.0f;
    const float W = 140 + e;
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& a = dop[i].ArmProg;
        const auto& L = a.DatiArmLegature;
        if (i == 0) {
            T.Titolo(70 + e / 2, "LEGATURE");
            RigaCon(T, W, e, {40, 60, 100});
            if (e > 0)
                T.Testo(T.X + 10, "Strato", "CD");
            T.Testo(T.X + e + 20, "Zona", "CD");
            T.Testo(T.X + e + 50, "\xC3\x98", "CD");
            T.Testo(T.X + e + 80, "Passo Oriz", "CD");
            T.Testo(T.X + e + 120, "Passo Vert", "CD");
            T.Fine();
        }
        // The horizontal tie spacing: the untied bars between two tied ones
        // plus one, times the vertical bars' spacing.
        auto riga = [&](const char* et, float passoOr, float passoV, bool strato) {
            RigaCon(T, W, e, {40, 60, 100});
            if (strato && e > 0)
                T.Testo(T.X + 10, std::to_string(i + 1), "CD");
            T.Testo(T.X + e + 38, et, "RD");
            T.Testo(T.X + e + 50, std::to_string(L.Diametro), "CD");
            T.Testo(T.X + e + 80, Intero(passoOr), "CD");
            T.Testo(T.X + e + 120, Intero(passoV), "CD");
            T.Fine();
        };
        riga("Non Conf", (L.NumBarreNonLegate_Z_NOTConf + 1) * a.ArmV.Interax, L.Interax_Vert_NOTNOTConf, true);
        if (L.Interax_Vert_ZonaConf > 0)
            riga("Conf", (dop[0].ArmProg.DatiArmLegature.NumBarreNonLegate_ZonaConf + 1) * a.ArmV.Interax,
                 L.Interax_Vert_ZonaConf, false);
    }
}

void TabellaFori(TTabelle& T, const checks::TDatiForo& f)
{
    if (f.GeomForo.empty())
        return;
    T.Titolo(50, "Fori");
    T.Riga(100, {20, 40, 60, 80});
    T.Testo(T.X + 10, "NUM.", "CD");
    T.Testo(T.X + 30, "X", "CD");
    T.Testo(T.X + 50, "Y", "CD");
    T.Testo(T.X + 70, "Lx", "CD");
    T.Testo(T.X + 90, "Ly", "CD");
    T.Fine();
    for (std::size_t k = 0; k < f.GeomForo.size(); ++k) {
        const auto& o = f.GeomForo[k];
        T.Riga(100, {20, 40, 60, 80});
        T.Testo(T.X + 18, std::to_string(k + 1), "RD");
        T.Testo(T.X + 38, Intero(o.X), "RD");
        T.Testo(T.X + 58, Intero(o.Y), "RD");
        T.Testo(T.X + 78, Intero(o.L_B), "RD");
        T.Testo(T.X + 98, Intero(o.L_H), "RD");
        T.Fine();
    }
}

void TabellaArmInclinata(TTabelle& T, const std::vector<TDatiOutPannello>& dop, const TGraficizzPSCA& g)
{
    const auto& a0 = dop[0].ArmProg.ArmIncl;
    if (a0.FiBarreFascio == 0 || a0.NumBarreFascio == 0)
        return;
    const float e = dop.size() > 1 ? 20.0f : 0.0f;
    const float W = 120 + e;
    for (std::size_t i = 0; i < dop.size(); ++i) {
        const auto& ai = dop[i].ArmProg.ArmIncl;
        if (i == 0) {
            T.Titolo(55 + e / 2, "Armatura Inclinata alla base");
            RigaCon(T, W, e, {40, 60, 80, 100});
            if (e > 0)
                T.Testo(T.X + 10, "Strato", "CD");
            T.Testo(T.X + e + 20, "TIPO", "CD");
            T.Testo(T.X + e + 50, "\xC3\x98", "CD");
            T.Testo(T.X + e + 70, "NUM.", "CD");
            T.Testo(T.X + e + 90, "Passo", "CD");
            T.Testo(T.X + e + 110, "Pos", "CD");
            T.Fine();
        }
        if (ai.FiBarreFascio == 0 || ai.NumBarreFascio == 0)
            continue;
        const auto n = NumeriPosizioneElementoPSCA(dop, g, static_cast<int>(i));
        // Each bundle is drawn as its four outer bars.
        RigaCon(T, W, e, {40, 60, 80, 100});
        if (e > 0)
            T.Testo(T.X + 10, std::to_string(i + 1), "CD");
        T.Testo(T.X + e + 38, "Long.", "RD");
        T.Testo(T.X + e + 58, std::to_string(ai.FiBarreFascio), "RD");
        T.Testo(T.X + e + 78, std::to_string(4 * ai.NumBarreFascio), "RD");
        T.Testo(T.X + e / 2 + 98, "-", "CD");
        T.Testo(T.X + e + 118, std::to_string(n.PosIncl1), "RD");
        T.Fine();
        // The stirrups of the bundles: 8 mm, 25 apart, as the elevation draws them.
        RigaCon(T, W, e, {40, 60, 80, 100});
        T.Testo(T.X + e + 38, "Trasv.", "RD");
        T.Testo(T.X + e + 58, "8", "RD");
        T.Testo(T.X + e / 2 + 78, "-", "CD");
        T.Testo(T.X + e + 98, "25", "RD");
        T.Testo(T.X + e + 118, std::to_string(n.PosIncl2), "RD");
        T.Fine();
    }
}

// The leaders and, per run of leaders of one group, a marker line and
// "Pos n".
void PosizioniFerri(TScrittoreParete& w, const TDatiPos& D)
{
    const auto l = w.Livello(D.Layer_VPolPos);
    const auto lt = l;
    int c = 0;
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
                w.Polilinea({{p1.X, m}, {p1.X - 20, m}}, false, l);
                w.d.Testo(p1.X - 20, m, "Pos " + std::to_string(vantor::At(*num, i)), "CD", 5, 0, lt,
                          kColoreDaLivello);
            } else {
                w.Polilinea({{m, p1.Y}, {m, p1.Y - 20}}, false, l);
                w.d.Testo(m, p1.Y - 28, "Pos " + std::to_string(vantor::At(*num, i)), "CD", 5, 0, lt,
                          kColoreDaLivello);
            }
            lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        }
    };
    gruppo(D.VPolPos_AInfBdSx, nullptr, nullptr, Bordo);
    gruppo(D.VPolPos_AInfBdDx, nullptr, nullptr, Bordo);
    gruppo(D.VPolPos_AOr, &D.VettIndexPos_AOr, nullptr, Orizz);
    gruppo(D.VPolPos_AV, &D.VettIndexPos_AV, &D.VettControl_AV, Vert);
}

} // namespace

void DisegnaParetePSCA(fondazioni::TDestinazioneDxf& d, const TGraficizzPSCA& g, const TTavolaPSCA& t)
{
    TScrittoreParete w(d);
    const auto lt = w.Livello(checkdata::GDL_LIV_TESTI);
    const auto& Q = g.QuotatureGen;
    const std::string titolo = Q.Titolo.Titolo_TipoPar + std::to_string(t.Indice + 1) + "   " + t.NomePiano +
                               "   " + Q.Titolo.Titolo_FF;
    if (!g.BDatiGraf_Ok) {
        d.Testo(0, 0, "Parete " + std::to_string(t.Indice + 1) + "   " + t.NomePiano, "LD",
                2 * kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        d.Testo(0, -40, g.MotivoNonDisegnabile.empty() ? "Parete non disegnabile" : g.MotivoNonDisegnabile, "LD",
                kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        return;
    }
    w.Livello(g.Layer_Quote_Ferri);
    const auto lc = w.Livello(g.Layer_Contorni);
    w.Livello(g.Layer_Quote_Cont);
    for (std::size_t i = 0; i < g.ContornoProsp.size(); ++i) {
        w.Polilinea(g.ContornoProsp[i], true, lc);
        // A numbered opening: its number in a small circle at its corner.
        if (i > 0 && i < g.VetBolForiContornoProsp.size() && g.VetBolForiContornoProsp[i] &&
            !g.ContornoProsp[i].empty()) {
            float xa = g.ContornoProsp[i][0].X, ya = g.ContornoProsp[i][0].Y;
            for (const auto& q : g.ContornoProsp[i])
                xa = std::min(xa, q.X), ya = std::min(ya, q.Y);
            const int n = i < g.VetIndForiContProsp.size() ? g.VetIndForiContProsp[i] : static_cast<int>(i) - 1;
            d.Testo(xa + 3, ya + 3, std::to_string(n + 1), "LD", kAltezzaTestoParete, 0, lc, kColoreDaLivello);
            d.Cerchio(xa + 2, ya + 2, 2, lc, kColoreDaLivello);
        }
    }
    for (const TGrafElem* e : {&g.MarcaPiano, &g.MarcaFF, &g.ArmV_InProsp, &g.ArmOr_InProsp, &g.Arm_Incl_InProsp,
                               &g.Arm_Stf_SAIncProsp, &g.InfBordi_InProsp_SX, &g.InfBordi_InProsp_DX, &g.ArmContFori})
        if (!e->VPol.empty())
            w.Gruppo(*e);
    for (const TDatiGraf_Distinta* s : {&g.Distinta_AV, &g.Distinta_AOr})
        w.Distinta(*s);
    w.DistintaChiusa(g.Distinta_InfBordi);
    if (!g.Distinta_Leg.VetPol.empty()) {
        const auto l = w.Livello(g.Distinta_Leg.LayerC);
        for (const auto& p : g.Distinta_Leg.VetPol)
            w.Polilinea(p, false, l);
    }
    w.Distinta(g.Distinta_AIncl, true);
    w.DistintaChiusa(g.Distinta_Stfe_AInc);
    // The title at the place the record gives, then the grid-line numbers.
    for (std::size_t k = 0; k < Q.Quotatura.size(); ++k) {
        const auto& q = Q.Quotatura[k];
        const auto l = w.Livello(q.LayerC);
        if (k == 0)
            d.Testo(q.Pos_Testo.X, q.Pos_Testo.Y, titolo, "LD", 20, 0, l, kColoreDaLivello);
        else
            d.Testo(q.Pos_Testo.X, q.Pos_Testo.Y, q.Testo, q.Pos_Str, q.DimTesto, 0, l, kColoreDaLivello);
    }
    w.Sezione(g.Sez_Tras_Or_PSCA);
    w.Sezione(g.Sez_Tras_Vert_PSCA);
    if (t.In && t.Out && !t.In->DIP.empty()) {
        std::string motivo;
        const auto dop = DatiOutPannelli(*t.Out, t.In->DIP.size(), motivo);
        TTabelle T{w, w.Livello(g.DatiTabelle.LayerC), w.Livello(g.DatiTabelle.Layer_Testi)};
        T.X = g.DatiTabelle.X_Or;
        T.Y = g.DatiTabelle.Y_Or;
        if (t.Pref.Arm_DaFondaz && t.In->Geom.PresFond_Base)
            T.Y -= t.In->Geom.H_Fond;
        std::vector<std::string> messaggi;
        TabellaMateriali(T, *t.In, messaggi);
        for (const auto& m : messaggi)
            T.Messaggio(m);
        if (!dop.empty()) {
            T.Y -= kDistanzaTabelle;
            TabellaArmature(T, dop, g);
            if (!t.In->DGen.B_DURISOL && !t.Out->PaCA_ArmMonoStrato) {
                T.Y -= kDistanzaTabelle;
                TabellaLegature(T, dop);
            }
            T.Y -= kDistanzaTabelle;
            TabellaFori(T, g.DFori_Uniti);
            T.Y -= kDistanzaTabelle;
            TabellaArmInclinata(T, dop, g);
        }
    }
    PosizioniFerri(w, g.DatiPos);
    float y = (Q.Quotatura.empty() ? w.yMax : Q.Quotatura[0].Pos_Testo.Y + 20) + 15;
    for (const auto& n : g.Note) {
        d.Testo(0, y, n, "LD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        y += 1.5f * kAltezzaTestoParete;
    }
}

} // namespace drawings::pareti

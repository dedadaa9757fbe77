#include "drawings/pareti/PaCA_DisegnoParete.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>

#include "checkdata/UGestioneDatiLayer.h"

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
    // Each shape with its count, diameter and length ("12 Ø14 L=396"; a
    // group of bars of different lengths gives both).
    void Distinta(const TDatiGraf_Distinta& t)
    {
        const auto l = Livello(t.LayerC);
        const auto lt = Livello(checkdata::GDL_LIV_TESTI);
        for (std::size_t k = 0; k < t.VetPol.size(); ++k) {
            const auto& p = t.VetPol[k];
            Polilinea(p, false, l);
            if (p.empty() || k >= t.Vett_Num.size() || k >= t.Vett_Fi.size())
                continue;
            char s[96];
            const float Lmax = k < t.Vet_L_Max.size() ? t.Vet_L_Max[k] : LunghezzaSagomaBarra(p);
            const float Lmin = k < t.Vet_L_Min.size() ? t.Vet_L_Min[k] : Lmax;
            if (Lmax - Lmin >= 0.5f)
                std::snprintf(s, sizeof s, "%d \xC3\x98%d L=%.0f\xC3\xB7%.0f", t.Vett_Num[k], t.Vett_Fi[k],
                              static_cast<double>(Lmin), static_cast<double>(Lmax));
            else
                std::snprintf(s, sizeof s, "%d \xC3\x98%d L=%.0f", t.Vett_Num[k], t.Vett_Fi[k],
                              static_cast<double>(Lmax));
            float xa = p[0].X, ya = p[0].Y, xb = p[0].X, yb = p[0].Y;
            for (const auto& q : p) {
                xa = std::min(xa, q.X), xb = std::max(xb, q.X);
                ya = std::min(ya, q.Y), yb = std::max(yb, q.Y);
            }
            // Vertical shapes carry the text along them, horizontal ones above.
            if (yb - ya >= xb - xa)
                d.Testo(xa - 3, (ya + yb) / 2, s, "CU", kAltezzaTestoParete, 90, lt, kColoreDaLivello);
            else
                d.Testo((xa + xb) / 2, yb + 3, s, "CD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        }
    }
};

} // namespace

void DisegnaParetePSCA(fondazioni::TDestinazioneDxf& d, const TGraficizzPSCA& g, const std::string& titolo)
{
    TScrittoreParete w(d);
    const auto lt = w.Livello(checkdata::GDL_LIV_TESTI);
    if (!g.BDatiGraf_Ok) {
        d.Testo(0, 0, titolo, "LD", 2 * kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        d.Testo(0, -40, g.MotivoNonDisegnabile.empty() ? "Parete non disegnabile" : g.MotivoNonDisegnabile, "LD",
                kAltezzaTestoParete, 0, lt, kColoreDaLivello);
        return;
    }
    const auto lc = w.Livello(g.Layer_Contorni);
    for (const auto& p : g.ContornoProsp)
        w.Polilinea(p, true, lc);
    for (const TGrafElem* e : {&g.ArmV_InProsp, &g.ArmOr_InProsp, &g.Arm_Incl_InProsp, &g.Arm_Stf_SAIncProsp,
                               &g.InfBordi_InProsp_SX, &g.InfBordi_InProsp_DX, &g.ArmContFori, &g.MarcaPiano,
                               &g.MarcaFF})
        w.Gruppo(*e);
    w.Sezione(g.Sez_Tras_Or_PSCA);
    w.Sezione(g.Sez_Tras_Vert_PSCA);
    for (const TDatiGraf_Distinta* t : {&g.Distinta_AV, &g.Distinta_AOr, &g.Distinta_InfBordi})
        w.Distinta(*t);
    float y = w.yMax + 80;
    d.Testo(w.xMin, y, titolo, "LD", 2 * kAltezzaTestoParete, 0, lt, kColoreDaLivello);
    for (const auto& n : g.Note) {
        y -= 1.5f * kAltezzaTestoParete;
        d.Testo(w.xMin, y - kAltezzaTestoParete, n, "LD", kAltezzaTestoParete, 0, lt, kColoreDaLivello);
    }
}

} // namespace drawings::pareti

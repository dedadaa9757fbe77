#include "modules/udf/UDF_SimboliUnioni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/udf/UDF_DefUnioni.h"

namespace udf {

namespace {

using corlin::TPunto3;

TPunto3 Piu(const TPunto3& a, const TPunto3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
TPunto3 Per(const TPunto3& a, double k) { return {a[0] * k, a[1] * k, a[2] * k}; }
TPunto3 Vettoriale(const TPunto3& a, const TPunto3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Lunghezza(const TPunto3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// A member's end at the node and its local axes there: x along the member
// away from the node, z in the vertical plane through the axis (global y
// for a vertical member), y = z × x, then y and z turned by the member's
// own rotation about its axis, as the model draws its members. The end
// stands on its node moved by the end's offsets, and its axis `SpoZ`
// below that, square to the axis in its vertical plane (a sloping
// rafter's axis lies half its depth under its top flange, not straight
// under the node), as the model's view places the member.
struct TTerna {
    TPunto3 O{}, x{}, y{}, z{};
    bool Inizio = true; // the node is the member's start
};

bool Terna(const TUdf_Dati& d, int32_t NumAsta, int32_t NumNodo, TTerna& t)
{
    if (NumAsta < 1 || NumAsta >= static_cast<int32_t>(d.Aste.size()))
        return false;
    const auto& a = d.Asta(NumAsta);
    if (a.Noi != NumNodo && a.Nof != NumNodo)
        return false;
    float xi, yi, zi, xf, yf, zf;
    d.CoordinateNodo(a.Noi, xi, yi, zi);
    d.CoordinateNodo(a.Nof, xf, yf, zf);
    t.Inizio = a.Noi == NumNodo;
    const TPunto3 pi{xi + a.NiPosX, yi + a.NiPosY, zi + a.NiPosZ}, pf{xf + a.NfPosX, yf + a.NfPosY, zf + a.NfPosZ};
    t.O = t.Inizio ? pi : pf;
    const TPunto3 dx = Piu(t.Inizio ? pf : pi, Per(t.O, -1));
    const double l = Lunghezza(dx);
    if (l <= 0)
        return false;
    t.x = Per(dx, 1 / l);
    TPunto3 z0;
    const double orizz = std::hypot(t.x[0], t.x[1]);
    if (orizz < 1e-9)
        z0 = {0, 1, 0};
    else
        z0 = {-t.x[0] * t.x[2] / orizz, -t.x[1] * t.x[2] / orizz, orizz};
    // A vertical member's shift stays vertical, along its axis.
    t.O = Piu(t.O, orizz < 1e-9 ? TPunto3{0, 0, -a.SpoZ} : Per(z0, -a.SpoZ));
    const TPunto3 y0 = Vettoriale(z0, t.x);
    const double r = a.RotAsse * std::numbers::pi / 180;
    t.y = Piu(Per(y0, std::cos(r)), Per(z0, std::sin(r)));
    t.z = Piu(Per(z0, std::cos(r)), Per(y0, -std::sin(r)));
    return true;
}

TPunto3 Locale(const TTerna& t, const TPunto3& o, double u, double v, double w)
{
    return Piu(o, Piu(Per(t.x, u), Piu(Per(t.y, v), Per(t.z, w))));
}

// The section's outline as the model draws it; a type read without one
// (cm, from its bounding box's bottom-left corner): the I of its profile,
// or its bounding box.
vantor::TMatPointS ContornoSezione(const TUdf_Dati_DimenTipo& s)
{
    if (!s.Vertici.empty())
        return s.Vertici;
    const float B = s.B, H = s.H;
    const float tw = s.Prof.tw / 10, tf = s.Prof.tf / 10;
    if (s.Prof.Forma == 2 && tw > 0 && tf > 0 && tw < B && 2 * tf < H) {
        const float a = (B - tw) / 2, b = (B + tw) / 2;
        return {{{0, 0}, {B, 0}, {B, tf}, {b, tf}, {b, H - tf}, {B, H - tf}, {B, H}, {0, H}, {0, H - tf}, {a, H - tf},
                 {a, tf}, {0, tf}}};
    }
    if (B <= 0 || H <= 0)
        return {};
    return {{{0, 0}, {B, 0}, {B, H}, {0, H}}};
}

// The outline of the member's section at its end's cut (a butt weld; the
// member's end as the joints trim it), the plane square to the axis tilted
// by the end's plan and vertical cuts.
void Contorno(const TUdf_Dati& d, int32_t NumAsta, const TTerna& t, int piano, int telaio, corlin::TScenaPanel3D& sc,
              uint32_t colore = kColoreSaldature, float spessore = kSpessoreSaldatura)
{
    const auto& a = d.Asta(NumAsta);
    if (a.Tip < 1 || a.Tip >= static_cast<int32_t>(d.Tipi.size()))
        return;
    const auto& s = d.Tipo(a.Tip);
    const double concio = t.Inizio ? a.ConIn : a.ConFi;
    const double gradi = std::numbers::pi / 180;
    const double tO = std::tan((t.Inizio ? a.TagliaInO : a.TagliaFiO) * gradi);
    const double tV = std::tan((t.Inizio ? a.TagliaInV : a.TagliaFiV) * gradi);
    const TPunto3 c = Locale(t, t.O, concio, 0, 0);
    for (const auto& poligono : ContornoSezione(s)) {
        const std::size_t n = poligono.size();
        if (n < 2)
            continue;
        const auto punto = [&](std::size_t k) {
            const double v = poligono[k].X - s.B / 2, w = poligono[k].Y - s.H / 2;
            return Locale(t, c, tO * v + tV * w, v, w);
        };
        for (std::size_t k = 0; k < n; ++k)
            corlin::DisegnaLinea(sc, 0, punto(k), punto((k + 1) % n), colore, spessore, false, piano, telaio);
    }
}

} // namespace

int32_t AstaSimboloCE(const TUdf_Dati_DatiUnioni& u)
{
    return u.EnumUnione == UNI_UdfCE_01 ? u.Pilastri[1].Num : u.Travi[1].Num;
}

void DisegnaUnioneCE(const TUdf_Dati& d, int32_t IndUnione, corlin::TScenaPanel3D& sc)
{
    if (IndUnione < 0 || IndUnione >= static_cast<int32_t>(d.Unioni.size()))
        return;
    const auto& u = d.Unioni[IndUnione];
    const int tipo = u.EnumUnione - UNI_UdfCE_01 + 1;
    if (!u.Pres || tipo < 1 || tipo > 8 || u.IndUnione < 0 || u.IndUnione >= static_cast<int32_t>(d.UnioniUce.size()))
        return;
    const auto& rec = d.UnioniUce[u.IndUnione];
    if (!rec.Pres || rec.Dati.empty())
        return;
    const int32_t m = AstaSimboloCE(u);
    TTerna t;
    if (u.NumNodo < 1 || u.NumNodo >= static_cast<int32_t>(d.Nodi.size()) || !Terna(d, m, u.NumNodo, t))
        return;
    const auto& nodo = d.Nodo(u.NumNodo);
    const int piano = nodo.Piano, telaio = nodo.Num_Telaio;
    if (tipo <= 4) {
        Contorno(d, m, t, piano, telaio, sc);
        return;
    }
    const auto& a = d.Asta(m);
    if (a.Tip < 1 || a.Tip >= static_cast<int32_t>(d.Tipi.size()))
        return;
    const auto& s = d.Tipo(a.Tip);
    const TUdFCE r = LeggiRecordUce(rec.Dati);
    // The purlin's underside, on the support's top flange.
    const double h = -s.H / 2, w = s.B / 2;
    const double b = r.Sovrapposizione1 / 20, e = r.Scostamento / 20;
    if (tipo <= 6) {
        // Two fillet welds along the flange's edges, each as long as the
        // lap, shifted apart by the skew.
        corlin::DisegnaLinea(sc, 0, Locale(t, t.O, e + b, w, h), Locale(t, t.O, e - b, w, h), kColoreSaldature,
                             kSpessoreSaldatura, false, piano, telaio);
        corlin::DisegnaLinea(sc, 0, Locale(t, t.O, b - e, -w, h), Locale(t, t.O, -b - e, -w, h), kColoreSaldature,
                             kSpessoreSaldatura, false, piano, telaio);
        return;
    }
    // The bolts from the lap's start, each from the top of the purlin's
    // flange down through both flanges, as long as the designer's bolt.
    const TPunto3 o = Locale(t, t.O, -b, 0, h + r.Spessore1 / 10.0);
    const int nb = std::min<int>(rec.DatiOut.NumBull, TUdf_Dati_UdFCEout::MaxBulloni);
    const double lb = r.LunghezzaBulloni > 0 ? r.LunghezzaBulloni / 10.0 : (r.Spessore1 + r.Spessore2) / 10.0 + 1;
    for (int i = 0; i < nb; ++i) {
        const double x = rec.DatiOut.Bull[static_cast<std::size_t>(i)][0] / 10.0;
        const double y = rec.DatiOut.Bull[static_cast<std::size_t>(i)][1] / 10.0;
        corlin::DisegnaLinea(sc, 0, Locale(t, o, x, y, 0), Locale(t, o, x, y, -lb), kColoreBulloni, kSpessoreBullone,
                             false, piano, telaio);
    }
}

corlin::TScenaPanel3D ScenaUnioniNodo(const TUdf_Dati& d, int32_t NumNodo)
{
    corlin::TScenaPanel3D sc;
    if (NumNodo < 1 || NumNodo >= static_cast<int32_t>(d.Nodi.size()))
        return sc;
    const auto& nodo = d.Nodo(NumNodo);
    const int32_t ultima = std::min<int32_t>(d.NumAste, static_cast<int32_t>(d.Aste.size()) - 1);
    for (int32_t k = 1; k <= ultima; ++k) {
        const auto& a = d.Asta(k);
        TTerna t;
        if (!Terna(d, k, NumNodo, t))
            continue;
        float xi, yi, zi, xf, yf, zf;
        d.CoordinateAsta(k, xi, yi, zi, xf, yf, zf);
        const double l = std::hypot(xf - xi, yf - yi, zf - zi);
        const TPunto3 fine = Locale(t, t.O, std::min(l, kTrattoAsta), 0, 0);
        // The member's solid from its end as the joints trim it (its end
        // piece at this node; one running past the node from behind it).
        const double concio = std::clamp<double>(t.Inizio ? a.ConIn : a.ConFi, -kTrattoAsta, l);
        const TPunto3 inizio = Locale(t, t.O, concio, 0, 0);
        // The member's solid, light, under its axis and the joints' lines,
        // its end face outlined where it is cut.
        if (a.Tip >= 1 && a.Tip < static_cast<int32_t>(d.Tipi.size()) && concio < std::min(l, kTrattoAsta)) {
            const auto& s = d.Tipo(a.Tip);
            const auto contorno = ContornoSezione(s);
            if (!contorno.empty()) {
                std::vector<std::array<double, 2>> anello;
                for (const auto& p : contorno[0])
                    anello.push_back({p.X - s.B / 2.0, p.Y - s.H / 2.0});
                corlin::DisegnaAstaEx(sc, k, inizio, fine, anello, a.RotAsse, 0xFFC8C8C8, false, a.Piano, a.Telaio);
                if ((t.Inizio ? a.TagliaInV : a.TagliaFiV) != 0 || (t.Inizio ? a.TagliaInO : a.TagliaFiO) != 0)
                    Contorno(d, k, t, a.Piano, a.Telaio, sc, kColoreTaglioAsta, kSpessoreTaglioAsta);
            }
        }
        corlin::DisegnaLinea(sc, k, t.O, fine, kColoreAste, 2, false, a.Piano, a.Telaio);
    }
    for (int s = 0; s < NumSlotNodo; ++s)
        if (nodo.VetUnioni[s].Ind >= 0)
            DisegnaUnioneCE(d, nodo.VetUnioni[s].Ind, sc);
    // The box the view frames: what was drawn.
    bool primo = true;
    for (const auto& o : sc.Oggetti)
        for (const auto& p : o.P)
            for (int c = 0; c < 3; ++c) {
                sc.Minimo[c] = primo ? p[c] : std::min(sc.Minimo[c], p[c]);
                sc.Massimo[c] = primo ? p[c] : std::max(sc.Massimo[c], p[c]);
                primo = primo && c < 2;
            }
    return sc;
}

} // namespace udf

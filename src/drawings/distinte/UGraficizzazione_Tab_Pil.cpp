#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "checkdata/preparation/UDatiTraveAccoppiamento.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checkdata/sections/UCopriferro.h"
#include "checks/bars/UFerriPilastrata.h"
#include "checks/bars/USezioniPilastrata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/contract/UMaterialiSezioneCA.h"
#include "checks/strengthening/USezioneConsolidataCA.h"
#include "platform/quarnet/Grufo_tipi.h"
#include <cstring>
#include "drawings/UQuoteTipologie.h"
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Matematica.h"
#include "prefs/UCampiPiano.h"
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace drawings {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace {

constexpr const char* kO = "\xC3\xB8"; // Ø

std::string FormatoTab(const char* f, auto... v)
{
    std::array<char, 200> b{};
    std::snprintf(b.data(), b.size(), f, v...);
    return b.data();
}

int R(double v) { return static_cast<int>(ArrotondaPari(v)); }

std::string L(checkdata::TGestDatLayer l) { return checkdata::NomeLivelloDisegno(l); }

// The card's primitives: every coordinate and size divided by the card's
// divisor.
struct TCarta {
    TGraficizzazioneEntita& d;
    float ScalaTabPil; // the card's divisor
    // Real centimetres per drawing unit of the section views' dimensions.
    double FattoreQuote = 1;
    // The line of the views' legends ("Diritti:", "Monconi:"), under the
    // row of their headings.
    float YLegenda = 87.3f;
    void BoxTabPil(checkdata::TGestDatLayer l, float x1, float y1, float x2, float y2)
    {
        d.AddBox(x1 / ScalaTabPil, y1 / ScalaTabPil, x2 / ScalaTabPil, y2 / ScalaTabPil, L(l));
    }
    void TestoTabPil(const std::string& t, const char* al, checkdata::TGestDatLayer l, float x, float y, float h)
    {
        if (!t.empty())
            d.AddTesto(x / ScalaTabPil, y / ScalaTabPil, t, al, h / ScalaTabPil, h / ScalaTabPil, 0, L(l));
    }
    void LineaTabPil(checkdata::TGestDatLayer l, float x1, float y1, float x2, float y2)
    {
        ScriviLineaDxf(d.DXFInputGr1(), x1 / ScalaTabPil, y1 / ScalaTabPil, x2 / ScalaTabPil, y2 / ScalaTabPil, L(l));
    }
    void CerchioTabPil(checkdata::TGestDatLayer l, float x, float y, float r)
    {
        ScriviCerchioDxf(d.DXFInputGr1(), x / ScalaTabPil, y / ScalaTabPil, r / ScalaTabPil, 0, L(l));
    }
    void QuotaTabPil(checkdata::TGestDatLayer l, float x1, float y1, float x2, float y2, float off, float valore)
    {
        QuotaTabPil(l, x1, y1, x2, y2, off, std::to_string(R(valore)));
    }
    void QuotaTabPil(checkdata::TGestDatLayer l, float x1, float y1, float x2, float y2, float off,
                     const std::string& t)
    {
        // Text and arrows 3 card units, as the card's other sizes.
        const float k = ScalaTabPil;
        if (auto g = d.DXFInputGr1().Gr())
            g->AddEntQuota(0, x1 / k, y1 / k, x2 / k, y2 / k, (x1 + x2) / 2 / k, (y1 + y2) / 2 / k, off / k, 3 / k,
                           3 / k, 3 / k, 0, 0, 0, L(l), t);
        else {
            ScriviQuotaAllineataDxf(d.DXFInputGr1(), L(l), t, x1 / k, y1 / k, x2 / k, y2 / k, (x1 + x2) / 2 / k,
                                    (y1 + y2) / 2 / k, off / k, 3 / k);
            // Its arrows the card's too (the active style's were 25 mm
            // long on a card at true scale, out past the sheet's frame).
            FrecciaUltimaQuotaDxf(d.DXFInputGr1(), 3 / k);
        }
        FattoreUltimaQuotaDxf(d.DXFInputGr1(), FattoreQuote);
    }
    void PoliTabPil(std::vector<TPointS> p, bool chiusa, checkdata::TGestDatLayer l)
    {
        for (auto& q : p) {
            q.X /= ScalaTabPil;
            q.Y /= ScalaTabPil;
        }
        if (!p.empty())
            d.AddPoly(p, static_cast<int>(p.size()), chiusa ? 1 : 0, 0, L(l), 0, 100);
    }
};

// The legend counters of one view: two straight and two end-zone
// diameters, a third not counted.
struct TLegenda {
    int Da = 0, Na = 0, Db = 0, Nb = 0, Sa = 0, Ma = 0, Sb = 0, Mb = 0;
    void Conta(int fi, bool moncone)
    {
        int& a = moncone ? Sa : Da;
        int& na = moncone ? Ma : Na;
        int& b = moncone ? Sb : Db;
        int& nb = moncone ? Mb : Nb;
        if (fi == a || a == 0) {
            a = fi;
            ++na;
        } else if (fi == b || b == 0) {
            b = fi;
            ++nb;
        }
    }
    int Dmax() const { return std::max(Da, Db); }
    int Smax() const { return std::max(Sa, Sb); }
};

// A bar: its circle; the larger of two diameters marked by an inner circle;
// an end-zone bar crossed.
void FerroTabPil(TCarta& c, const TLegenda& g, int fi, bool moncone, checkdata::TGestDatLayer l, float x, float y,
                 float r)
{
    c.CerchioTabPil(l, x, y, r);
    if ((fi == g.Dmax() && !moncone && g.Da > 0 && g.Db > 0) || (fi == g.Smax() && moncone && g.Sa > 0 && g.Sb > 0))
        c.CerchioTabPil(l, x, y, r / 2);
    if (moncone) {
        c.LineaTabPil(l, x - 2 * r, y, x + 2 * r, y);
        c.LineaTabPil(l, x, y - 2 * r, x, y + 2 * r);
    }
}

// One cross-tie between two bars (section cm about the view's centre),
// wrapped round them with its hooks.
void LegaturaTabPil(TCarta& c, const TSchedaTabPil& s, float x1, float y1, float x2, float y2, float r, float X0,
                    float Y0, float l)
{
    vantor::TVetPointS q;
    checkdata::PoligonoTerminaleSegmento(q, x1, y1, x2, y2, r, s.Staffe.Dia);
    std::vector<TPointS> p;
    for (const auto& t : q)
        p.push_back({t.X / l + X0, t.Y / l + Y0});
    c.PoliTabPil(p, true, checkdata::GDL_LIV_PIL_LEGATURE);
}

// The legend "Diritti:" of one diameter group on the line under the
// heading band; gives where the line goes on.
float LegendaDirittiTabPil(TCarta& c, const TLegenda& g, float X0, float Y0)
{
    float x = X0 - 32;
    const float y = c.YLegenda;
    const auto T = [&](const std::string& t) { c.TestoTabPil(t, "LC", checkdata::GDL_LIV_TESTI, x, y, 2); };
    if (g.Na > 0 || g.Nb > 0) {
        T("Diritti:");
        // The symbol clear of the label: "Diritti:" is 8.3 units wide at
        // its 2 of height (before, the symbol's circle sat on its colon).
        x += 9.5f;
        for (auto [fi, n] : {std::pair{g.Da, g.Na}, std::pair{g.Db, g.Nb}})
            if (n > 0) {
                x += fi / 20.0f;
                FerroTabPil(c, g, fi, false, checkdata::GDL_LIV_TESTI, x, y, fi / 20.0f);
                x += fi / 10.0f;
                T(FormatoTab("%3d%s%2d", n, kO, fi));
                x += 10;
            }
    }
    return x;
}

// How far inside the faces a composite card's head-node hoop of diameter
// fi runs to its centre line, cm.
float AsseStaffaTabPil(const TSchedaTabPil& s, int fi)
{
    return s.AsseStaffaComposta > 0 ? s.AsseStaffaComposta : s.CopriferroDisegno + fi / 20.0f;
}

// A composite view: the I-profile of the check input about the section's
// centre (its web along y, as the check takes it), the section type's
// dimensions and the profile's depth and flange width, the check's bars;
// no stirrups or ties of the plain check; in the head view (`testa`) the
// head node's hoop its types list, on its centre line. Returns 0 ties.
int DisegnaCompostaTabPil(TCarta& c, const TSchedaTabPil& s, float X0, float Y0, float l, bool testa)
{
    const auto& p = s.Composta;
    const auto P = [&](float x, float y) { return TPointS{x / l + X0, y / l + Y0}; };
    if (testa && !TipiStaffeTabPil(s).empty()) {
        const auto fi = static_cast<uint8_t>(s.Testa.fi);
        if (s.Tonda)
            c.CerchioTabPil(checkdata::GDL_LIV_SEZIONI, X0, Y0,
                            checks::RaggioStaffaNodoColonnaComposta(2 * s.Raggio, AsseStaffaTabPil(s, fi)) / l);
        else {
            // Corners in mm about the middle.
            const auto a = checks::StaffaNodoColonnaComposta(s.xmax - s.xmin, s.ymax - s.ymin, AsseStaffaTabPil(s, fi));
            std::vector<TPointS> q;
            for (const auto& v : a)
                q.push_back(P(v.X / 10, v.Y / 10));
            c.PoliTabPil(q, true, checkdata::GDL_LIV_SEZIONI);
        }
    }
    if (p.h > 0 && p.b > 0 && p.tw > 0 && p.tf > 0) {
        const float h2 = p.h / 2, b2 = p.b / 2, w2 = p.tw / 2, f = h2 - p.tf;
        c.PoliTabPil({P(-b2, -h2), P(b2, -h2), P(b2, -f), P(w2, -f), P(w2, f), P(b2, f), P(b2, h2), P(-b2, h2),
                      P(-b2, f), P(-w2, f), P(-w2, -f), P(-b2, -f)},
                     true, checkdata::GDL_LIV_SEZIONI);
        // Outside the concrete, on the sides its own sizes leave free: the
        // flange width above it, the depth left of it, 3 beyond the face,
        // in the steel's figures (before, inside the outline in whole cm:
        // the texts ran over the hoop and the bars, 13.5 read "14").
        const auto a = P(-b2, h2), b = P(b2, h2), d = P(-b2, -h2);
        const float mezzaB = s.Tonda ? s.Raggio : (s.xmax - s.xmin) / 2,
                    mezzaH = s.Tonda ? s.Raggio : (s.ymax - s.ymin) / 2;
        c.QuotaTabPil(checkdata::GDL_LIV_SEZIONI, a.X, a.Y, b.X, b.Y, (mezzaH - h2 + 3) / l, TestoMisuraAcciaio(p.b));
        c.QuotaTabPil(checkdata::GDL_LIV_SEZIONI, d.X, d.Y, a.X, a.Y, (mezzaB - b2 + 3) / l, TestoMisuraAcciaio(p.h));
    }
    const float cx = (s.xmin + s.xmax) / 2, cy = (s.ymin + s.ymax) / 2;
    // A filled tube: its inner face, the wall inside the outline.
    if (const float t = p.Tubo; t > 0 && s.Tonda && s.Raggio > t)
        c.CerchioTabPil(checkdata::GDL_LIV_SEZIONI, X0, Y0, (s.Raggio - t) / l);
    else if (const float w2 = (s.xmax - s.xmin) / 2 - t, h2 = (s.ymax - s.ymin) / 2 - t;
             t > 0 && !s.Tonda && w2 > 0 && h2 > 0)
        c.PoliTabPil({P(-w2, -h2), P(w2, -h2), P(w2, h2), P(-w2, h2)}, true, checkdata::GDL_LIV_SEZIONI);
    for (const auto& q : s.Quote) {
        const TPointS a{(q.x1 - cx) / l + X0, (q.y1 - cy) / l + Y0}, b{(q.x2 - cx) / l + X0, (q.y2 - cy) / l + Y0};
        // A tube's outer sizes are the steel's (a CHS 219.1 read "22").
        if (p.Tubo > 0)
            c.QuotaTabPil(checkdata::GDL_LIV_SEZIONI, a.X, a.Y, b.X, b.Y, -7 / l, TestoMisuraAcciaio(q.Valore));
        else
            c.QuotaTabPil(checkdata::GDL_LIV_SEZIONI, a.X, a.Y, b.X, b.Y, -7 / l, q.Valore);
    }
    TLegenda g;
    for (const auto& b : p.Barre)
        g.Conta(b.Diametro, false);
    for (const auto& b : p.Barre)
        FerroTabPil(c, g, b.Diametro, false, checkdata::GDL_LIV_SEZIONI, b.x / l + X0, b.y / l + Y0,
                    b.Diametro / 20.0f / l);
    LegendaDirittiTabPil(c, g, X0, Y0);
    return 0;
}

// One section view about (X0, Y0) at divisor l; returns the ties drawn.
int DisegnaSezioneTabPil(TCarta& c, const TSchedaTabPil& s, const TSezioneTabPil& v, float X0, float Y0, float l,
                         bool testa)
{
    // Centred on the section type's box (a circle on its own centre).
    const float cx = FormaTipologia(s.Forma) == TFormaTipologia::Circolare ? 0 : (s.xmin + s.xmax) / 2,
                cy = FormaTipologia(s.Forma) == TFormaTipologia::Circolare ? 0 : (s.ymin + s.ymax) / 2;
    const auto P = [&](float x, float y) { return TPointS{(x - cx) / l + X0, (y - cy) / l + Y0}; };
    std::vector<TPointS> contorno;
    for (const auto& q : s.Contorno)
        contorno.push_back(P(q.X, q.Y));
    c.PoliTabPil(contorno, true, checkdata::GDL_LIV_SEZIONI);
    if (s.Tonda)
        c.CerchioTabPil(checkdata::GDL_LIV_SEZIONI, X0, Y0, s.Raggio / l);
    if (s.Camicia)
        return DisegnaCompostaTabPil(c, s, X0, Y0, l, testa);

    vantor::TMatPointS staffe;
    // The stirrup corners of the shear check are on the axes of the corner
    // bars about the middle of the section: each hoop is drawn round the
    // bars, its centre line half a bar and half a stirrup outside those
    // axes, as the card's types and the schedule list it. The offsets
    // cancel the cover and half a stirrup that the polygon adds.
    const float q2 = s.Staffe.Dia / 20.0f;
    const float o = -s.CopriferroDisegno - q2;
    checkdata::GeneraPoligoniStaffe(s.Forma, false, checkdata::StaffeAttornoAlleBarre(s.Staffe, s.DiamAngoli), X0,
                                    Y0, s.Raggio, s.CopriferroDisegno, o, o, l, 0, s.DiamAngoli, staffe, true);
    for (const auto& st : staffe) {
        std::vector<TPointS> p(st.begin(), st.end());
        c.PoliTabPil(p, true, checkdata::GDL_LIV_SEZIONI);
    }
    for (const auto& q : s.Quote) {
        const auto a = P(q.x1, q.y1), b = P(q.x2, q.y2);
        // Outside the outline: the dimensions stand right of P1 -> P2 for a
        // negative offset.
        c.QuotaTabPil(checkdata::GDL_LIV_SEZIONI, a.X, a.Y, b.X, b.Y, -7 / l, q.Valore);
    }

    TLegenda g;
    for (const auto& b : v.Barre)
        g.Conta(b.Diametro, b.Moncone);
    // Bars from the lower-left corner of the section: the box's middle is
    // the section's half width and height.
    const float w2 = (s.xmax - s.xmin) / 2, h2 = (s.ymax - s.ymin) / 2;
    for (const auto& b : v.Barre)
        FerroTabPil(c, g, b.Diametro, b.Moncone, checkdata::GDL_LIV_SEZIONI, (b.x - w2) / l + X0, (b.y - h2) / l + Y0,
              b.Diametro / 20.0f / l);
    int legature = 0;
    for (const auto& [i, j] : v.Legature) {
        if (i < 0 || j < 0 || i >= static_cast<int>(v.Barre.size()) || j >= static_cast<int>(v.Barre.size()))
            continue;
        const auto& a = v.Barre[static_cast<std::size_t>(i)];
        const auto& b = v.Barre[static_cast<std::size_t>(j)];
        LegaturaTabPil(c, s, a.x - w2, a.y - h2, b.x - w2, b.y - h2, a.Diametro / 20.0f, X0, Y0, l);
        ++legature;
    }

    // The legend on one line under the heading band.
    float x = LegendaDirittiTabPil(c, g, X0, Y0);
    const float y = c.YLegenda;
    const auto T = [&](const std::string& t) { c.TestoTabPil(t, "LC", checkdata::GDL_LIV_TESTI, x, y, 2); };
    if (g.Ma > 0 || g.Mb > 0) {
        T("Monconi:");
        // "Monconi:" is 12.1 units wide at its 2 of height: the end-zone
        // bar's cross (two radii each side of its centre) from 13 on.
        x += 13;
        if (g.Ma > 0) {
            x += g.Sa / 10.0f;
            FerroTabPil(c, g, g.Sa, g.Na > 0, checkdata::GDL_LIV_TESTI, x, y, g.Sa / 20.0f);
            x += g.Sa / 10.0f;
            T(FormatoTab("%3d%s%2d", g.Ma, kO, g.Sa));
            x += 10;
        }
        if (g.Mb > 0) {
            x += g.Sb / 10.0f;
            FerroTabPil(c, g, g.Sb, g.Nb > 0, checkdata::GDL_LIV_TESTI, x, y, g.Sb / 20.0f);
            x += g.Sb / 10.0f;
            T(FormatoTab("%3d%s%2d", g.Mb, kO, g.Sb));
            x += 10;
        }
        T(" (L=" + std::to_string(R(v.LungMonconi)) + ")");
    }
    return legature;
}

} // namespace

std::string RigaCamiciaTabPil(const TSchedaTabPil& s)
{
    if (!s.CamiciaCA) return {};
    const auto& j = s.CamiciaDati;
    return std::abs(j.Base - j.Altezza) < 0.05f ? FormatoTab("Camicia in c.a.: sp. %1.1f cm", j.Base)
                                                 : FormatoTab("Camicia in c.a.: sp. %1.1f x %1.1f cm", j.Base, j.Altezza);
}

bool CamiciaTabPil(const nubrel::TInputMovra& modello, int idCons, TCamiciaTabPil& out)
{
    out = {};
    if (idCons < 1 || idCons > modello.EditorConsolidamenti.Conta()) return false;
    const auto& r = modello.EditorConsolidamenti.Tipo(idCons - 1);
    if (r.Tipo != vantor2::ctAllargamentoPilastro) return false;
    const auto k = checks::LeggiDatiConsolidamentoCA(r);
    out.Base = k.AllBase;
    out.Altezza = k.AllAltezza;
    out.DiamArmLong = k.DiamArmLong;
    out.NumArmLongBase = k.NumArmLongBase;
    out.NumArmLongAltezza = k.NumArmLongAltezza;
    if (k.MatCls >= 1 && k.MatCls <= vantor2::NumMaterialiPerTipo)
        checkdata::DescrizioneCalcestruzzo(modello, k.MatCls, out.Cls);
    if (k.MatBarre >= 1 && k.MatBarre <= vantor2::NumMaterialiPerTipo)
        checkdata::DescrizioneAcciaioArmatura(modello, k.MatBarre, out.Acciaio);
    return true;
}

std::vector<std::string> RigheMaterialeTabPil(const std::string& riga)
{
    // The column holds 16 characters at the card's text height.
    constexpr std::size_t kMax = 16;
    std::vector<std::string> r;
    std::string resto = riga;
    while (resto.size() > kMax) {
        std::size_t k = resto.rfind(' ', kMax);
        const std::size_t uguale = resto.find('=');
        if (k == std::string::npos || k == 0 || (uguale != std::string::npos && k < uguale)) k = kMax;
        std::string testa = resto.substr(0, k);
        while (!testa.empty() && testa.back() == ' ') testa.pop_back();
        r.push_back(testa);
        const std::size_t dopo = resto.find_first_not_of(' ', k);
        resto = dopo == std::string::npos ? std::string() : "  " + resto.substr(dopo);
        if (resto.size() <= 2) resto.clear();
    }
    if (!resto.empty() || r.empty()) r.push_back(resto);
    return r;
}

bool TNodoTabPil::StaffeGiunto() const { return Giunto && R(Inter / 10.0) > 0; }

std::vector<std::string> LineeFiliTabPil(const std::vector<int>& fili)
{
    std::vector<std::string> r;
    std::string riga;
    for (int f : fili) {
        if (riga.size() >= 85) {
            r.push_back(riga);
            riga.clear();
        }
        if (!riga.empty())
            riga += "-";
        riga += std::to_string(f);
    }
    if (!riga.empty())
        r.push_back(riga);
    return r;
}

std::vector<std::string> ZoneStaffeTabPil(const TSchedaTabPil& s)
{
    std::vector<std::string> r;
    const auto Riga = [&](int fi, float passo, float da, float a) {
        r.push_back(FormatoTab("%s%2d/%2.0f cm  Da Q= %5.0f a Q= %5.0f", kO, fi, passo, da, a));
    };
    float Q = 0;
    // Down from the foot into the node, as its line lays them: the whole
    // spacings its depth less the cover holds.
    if (s.Piede.StaffePilSup && s.Piede.StaffeGiunto()) {
        const float passo = s.Piede.Inter / 10;
        const float giu = std::floor((s.Piede.Altezza - s.CopriferroDisegno) / passo + 1e-4f) * passo;
        if (giu > 0)
            Riga(s.Piede.fi, passo, Q - giu, Q);
    }
    if (!s.ZoneLinea.empty())
        for (const auto& z : s.ZoneLinea) {
            Riga(z.fi, z.Passo, z.Da, z.A);
            Q = z.A;
        }
    else
        for (int b = std::min(s.Staffe.NumBlocchi, 3); b >= 1; --b) {
            const float lz = s.Staffe.LunghezzaTratto(b) / 10;
            Riga(s.Staffe.Dia, s.Staffe.Passo(b) / 10, Q, Q + lz);
            Q += lz;
        }
    // A composite column lists no blocks of its own: its head node's ties
    // stand under its top, not at its foot.
    const bool composta =
        FormaTipologia(s.Forma) == TFormaTipologia::Composta && s.ZoneLinea.empty() && s.Staffe.NumBlocchi < 1;
    if (composta)
        Q = std::max(0.0f, s.ZTesta - s.ZPiede - s.Testa.Altezza);
    // A composite column's ties are those of its head node once the node's
    // checks have passed, as its types, its schedule and the bill hold them
    // (before, the zone stood alone where the node had failed).
    if (s.Testa.StaffeGiunto() && (!composta || s.Testa.EsitoVerifiche))
        Riga(s.Testa.fi, s.Testa.Inter / 10, Q, Q + s.Testa.Altezza);
    if (s.ZoneDiverse)
        r.push_back("Sovrapp. diverse: vedi pilastrate");
    return r;
}

namespace {

// The column lines the cards of one sheet run build: each card builds every
// line through its columns, and a line crosses the cards of all its
// storeys. A line built is kept only while the run holds the model still
// (the same TenutaModelloFermoVerifiche) and while the files it is built
// from hold the same records (ChiaveContenutoRecord of the lines, the
// columns, the joints and the plinths) with the same options; outside a
// hold every line is built anew.
struct TLineeTabPil {
    std::mutex m;
    uint64_t tenuta = 0;
    std::string chiave;
    std::map<std::string, std::shared_ptr<const checks::TPilastrataDis>> linee;
};
TLineeTabPil& LineeTabPil()
{
    static TLineeTabPil c;
    return c;
}

std::string ChiaveLineeTabPil(const nubrel::TInputMovra& modello, const checks::TOpzioniFerriPilastrata& o)
{
    std::string k = std::to_string(reinterpret_cast<std::uintptr_t>(&modello)) + "|" +
                    std::to_string(o.DiametriSovrapposizione) + (o.SeparaFerriRichiamo ? "S" : "s") +
                    (o.DiamDiversi ? "D" : "d");
    for (const char* suffisso : {".Pilastrate", ".Colonne", ".NodiStru", ".Plinti"})
        k += "|" + checkdata::ChiaveContenutoRecord(checkdata::NomeFileLavoro(suffisso));
    return k;
}

} // namespace

std::vector<std::vector<TZonaTabPil>> ZoneLineaTabPil(const nubrel::TInputMovra& modello,
                                                      const std::vector<int>& colonne,
                                                      std::vector<std::pair<bool, TNodoTabPil>>* teste)
{
    std::vector<std::vector<TZonaTabPil>> r(colonne.size());
    if (teste)
        teste->assign(colonne.size(), {});
    std::error_code ec;
    const auto nome = checkdata::NomeFileLavoro(".Pilastrate");
    if (colonne.empty() || !std::filesystem::exists(nome, ec))
        return r;
    std::ifstream in(nome, std::ios::binary);
    if (!in)
        throw vantor::EMovra("Impossibile aprire il file delle pilastrate " + nome.string());
    struct TChiudi {
        ~TChiudi() { checkdata::TColonna::FileChiudi(); }
    } chiudi;
    checkdata::TColonna::FileApri(false);
    const auto opzioni = checks::OpzioniFerriPilastrataPreferenze();
    const uint64_t tenuta = checkdata::TenutaModelloFermoVerifiche();
    const std::string chiave = tenuta ? ChiaveLineeTabPil(modello, opzioni) : std::string();
    auto& fatte = LineeTabPil();
    if (tenuta) {
        std::lock_guard<std::mutex> g(fatte.m);
        if (fatte.tenuta != tenuta || fatte.chiave != chiave) {
            fatte.linee.clear();
            fatte.tenuta = tenuta;
            fatte.chiave = chiave;
        }
    }
    std::array<uint8_t, checks::DimRecordPilastrata> rec{};
    while (in.read(reinterpret_cast<char*>(rec.data()), static_cast<std::streamsize>(rec.size()))) {
        int32_t num = 0;
        std::memcpy(&num, &rec[8], 4);
        bool qui = false;
        for (int32_t k = 1; k <= std::clamp<int32_t>(num, 0, checks::MaxColonnePilastrata) && !qui; ++k) {
            int32_t c = 0;
            std::memcpy(&c, &rec[12 + 4 * static_cast<std::size_t>(k - 1)], 4);
            qui = std::find(colonne.begin(), colonne.end(), c) != colonne.end();
        }
        if (!qui)
            continue;
        const std::string chiaveLinea(reinterpret_cast<const char*>(rec.data()), rec.size());
        std::shared_ptr<const checks::TPilastrataDis> fatta;
        if (tenuta) {
            std::lock_guard<std::mutex> g(fatte.m);
            if (const auto it = fatte.linee.find(chiaveLinea);
                it != fatte.linee.end() && fatte.tenuta == tenuta && fatte.chiave == chiave)
                fatta = it->second;
        }
        if (!fatta) {
            auto nuova = std::make_shared<checks::TPilastrataDis>();
            checks::CostruisciPilastrata(modello, rec, *nuova, opzioni);
            fatta = nuova;
            if (tenuta) {
                std::lock_guard<std::mutex> g(fatte.m);
                if (fatte.tenuta == tenuta && fatte.chiave == chiave)
                    fatte.linee.emplace(chiaveLinea, nuova);
            }
        }
        const checks::TPilastrataDis& dis = *fatta;
        for (int i = 0; i < dis.NumPil(); ++i) {
            const auto it = std::find(colonne.begin(), colonne.end(), dis.Pil[static_cast<std::size_t>(i)].NumColonna);
            if (dis.Pil[static_cast<std::size_t>(i)].NumColonna < 1 || it == colonne.end())
                continue;
            if (teste) {
                const auto& n = dis.Nodi[static_cast<std::size_t>(i) + 1];
                auto& t = (*teste)[static_cast<std::size_t>(it - colonne.begin())];
                t.first = true;
                t.second.Giunto = n.StaffeNodo;
                t.second.fi = n.DiamStaffeNodo;
                t.second.Inter = n.PassoStaffeNodo;
                t.second.LegatureGiunto = static_cast<int>(
                    checks::LegatureNodoPilastro(dis, i, checks::LeggiArmaturaSezionePilastro(dis, i, 0), modello)
                        .size());
            }
            const auto zone = checks::CalcolaZoneStaffePilastro(dis, i);
            if (std::none_of(zone.begin(), zone.end(), [](const auto& z) { return z.Sovrapposizione; }))
                continue;
            auto& v = r[static_cast<std::size_t>(it - colonne.begin())];
            v.clear();
            const float base = dis.Base(i);
            for (const auto& z : zone)
                if (!z.Nodo)
                    v.push_back({z.Inizio - base, z.Inizio - base + z.Lunghezza, z.Passo, z.Diametro});
        }
    }
    return r;
}

std::vector<std::string> TipiStaffeTabPil(const TSchedaTabPil& s)
{
    std::vector<std::string> r;
    const int dia = s.Staffe.Dia;
    if (FormaTipologia(s.Forma) == TFormaTipologia::Circolare) {
        // On its centre line, as the schedule lists it.
        const double rr = s.Raggio - s.CopriferroDisegno - dia / 20.0;
        r.push_back(FormatoTab("%1d %s%2d  L=%4d", 1, kO, dia, checkdata::LunghezzaStaffaCircolare(rr, dia)));
        return r;
    }
    // A closed hoop on its centre line through corners `c` (mm): its sides
    // as the beam sections print them (TestoLatoStaffa) and its length as
    // the schedule lists it (LunghezzaStaffaChiusa), on the same line.
    const auto lati = [](const std::array<vantor::TPointS, 4>& c, int d) {
        const double a = vantor::Matematica::Distanza(c[0], c[1]) / 10 + d / 10.0;
        const double b = vantor::Matematica::Distanza(c[1], c[2]) / 10 + d / 10.0;
        return TestoLatoStaffa(std::min(a, b), d) + "x" + TestoLatoStaffa(std::max(a, b), d);
    };
    if (FormaTipologia(s.Forma) == TFormaTipologia::Composta) {
        const int fi = s.Testa.fi;
        if (!s.Testa.EsitoVerifiche || fi == 0)
            return r;
        // A round one: its ring round the type's bars (at the cover where
        // it has none), as its schedule lists it.
        if (s.Tonda) {
            const float rr = checks::RaggioStaffaNodoColonnaComposta(2 * s.Raggio, AsseStaffaTabPil(s, fi));
            if (rr > 0)
                r.push_back(FormatoTab("%1d %s%2d  L=%4d", 1, kO, fi, checkdata::LunghezzaStaffaCircolare(rr, fi)));
            return r;
        }
        // The head node's hoop round the type's bars (at the cover from the
        // outline's faces where it has none; the composite input gives no
        // jacket), as its schedule lists it.
        const auto c = checks::StaffaNodoColonnaComposta(s.xmax - s.xmin, s.ymax - s.ymin, AsseStaffaTabPil(s, fi));
        // No box (a round composite type): no hoop measured on nothing.
        if (!(c[1].X > 0 && c[2].Y > 0))
            return r;
        r.push_back(FormatoTab("%1d %s%2d ( %s  L=%4d )", 1, kO, fi, lati(c, fi).c_str(),
                               checkdata::LunghezzaStaffaChiusa(c, fi)));
        return r;
    }
    struct ElencoStaffe {
        int Num;
        std::string Lati; // empty for a cross-tie
        int Leg, Ltot;
    };
    std::vector<ElencoStaffe> tipi;
    // Each closed hoop round the corner bars, on its centre line.
    const auto attorno = checkdata::StaffeAttornoAlleBarre(s.Staffe, s.DiamAngoli);
    for (int i = 1; i <= std::min(s.Staffe.NumStafSez, checkdata::TStaffature::MaxStaffe); ++i) {
        const auto& c = attorno.StaffeSez[i];
        if (checkdata::StaffaLegatura(c)) {
            // A cross-tie: its leg between the bars it holds, its length as
            // the schedule lists it.
            tipi.push_back({1, "", R(vantor::Matematica::Distanza(c[0], c[1]) / 10),
                            checkdata::LunghezzaLegatura(c[0], c[1], dia, s.DiamAngoli)});
            continue;
        }
        tipi.push_back({1, lati(c, dia), 0, checkdata::LunghezzaStaffaChiusa(c, dia)});
    }
    for (std::size_t i = 0; i < tipi.size(); ++i)
        for (std::size_t j = i + 1; j < tipi.size() && tipi[i].Num > 0; ++j)
            if (tipi[j].Num > 0 && tipi[j].Lati == tipi[i].Lati && tipi[j].Leg == tipi[i].Leg &&
                tipi[j].Ltot == tipi[i].Ltot) {
                tipi[i].Num += tipi[j].Num;
                tipi[j].Num = 0;
            }
    for (const auto& t : tipi)
        if (t.Num > 0 && t.Lati.empty())
            r.push_back(FormatoTab("%1d %s%2d ( leg.%3d  L=%4d )", t.Num, kO, dia, t.Leg, t.Ltot));
        else if (t.Num > 0)
            r.push_back(FormatoTab("%1d %s%2d ( %s  L=%4d )", t.Num, kO, dia, t.Lati.c_str(), t.Ltot));
    return r;
}

int ScalaSezioneTabPil(float w, float h)
{
    int n = 10;
    while (!(w / n < 7 && h / n < 7))
        n += 10;
    return n;
}

void DisegnaSchedaTabPil(TGraficizzazioneEntita& disegno, const TSchedaTabPil& s)
{
    using namespace checkdata;
    disegno.ClsVid();
    auto& ctx = disegno.Contesto();
    for (auto l : {GDL_LIV_TITOLI, GDL_LIV_TESTI, GDL_LIV_SEZIONI, GDL_LIV_TABELLA, GDL_LIV_PIL_LEGATURE})
        AggiungiLivelloTabellaDxf(ctx, disegno.DXFInputGr1(), l);
    TCarta c{disegno, 10.0f / static_cast<float>(std::max(1, s.ScalaFoglio))};
    const int nl = static_cast<int>(s.Linee.size());
    const float o = nl > 3 ? 4.0f * (nl - 3) : 0.0f;
    // The band of materials, stirrup zones, stirrup types and ties: its
    // lines 3 apart (2 high: 2.5 apart they touched), four under the
    // headings between the rules at 113.5 and 95; a longer list makes the
    // band taller (before, a fourth type sat on the rule below and six
    // materials ran through it). It grows down into the room over the
    // section views first (their legends and headings move down with it,
    // 2 clear of the views), then up (the card grows).
    std::vector<std::string> materiali;
    for (const auto& m : s.Materiali)
        for (auto& r : RigheMaterialeTabPil(m)) materiali.push_back(std::move(r));
    // The cover last among the materials: on the legends' line it stood
    // where the foot view's legend runs on ("Monconi: ... (L=80)" under
    // "Copriferro=3.0").
    {
        std::string cop = FormatoTab("%5.1f", s.CopriferroDisegno);
        cop.erase(0, cop.find_first_not_of(' '));
        materiali.push_back("Copriferro=" + cop);
    }
    const auto zone = ZoneStaffeTabPil(s);
    const auto tipi = TipiStaffeTabPil(s);
    const std::size_t righe = std::max({materiali.size(), zone.size(), tipi.size(), std::size_t{4}});
    constexpr float passo = 3;
    const float crescita = passo * static_cast<float>(righe - 4);
    const int N = ScalaSezioneTabPil(s.xmax - s.xmin, s.ymax - s.ymin);
    const float cima =
        42.75f + std::max((s.ymax - s.ymin) / 2, FormaTipologia(s.Forma) == TFormaTipologia::Circolare ? s.Raggio : 0.0f) /
                     (N / 10.0f);
    const float g = std::clamp(85.5f - 2 - cima, 0.0f, crescita), b = crescita - g;
    c.YLegenda -= g;
    // The columns as wide as their longest lines at 0.8 of the height a
    // character (the text style's measure): the zones 33 characters from
    // 31, the types 25 from 85, the ties 27 from 128 (before, 80 and 115:
    // the zones ran into the types and the types into the ties).
    constexpr float cT = 84, cL = 127;

    c.BoxTabPil(GDL_LIV_TABELLA, 0, 0, 180, 123.5f + o + b);
    c.LineaTabPil(GDL_LIV_TABELLA, 0, 113.5f + b, 180, 113.5f + b);
    c.LineaTabPil(GDL_LIV_TABELLA, 150, 123.5f + o + b, 150, 113.5f + b);
    c.LineaTabPil(GDL_LIV_TABELLA, 0, 95 - g, 180, 95 - g);
    c.LineaTabPil(GDL_LIV_TABELLA, 0, 90 - g, 180, 90 - g);
    if (FormaTipologia(s.Forma) != TFormaTipologia::Composta)
        c.LineaTabPil(GDL_LIV_TABELLA, 30, 113.5f + b, 30, 95 - g);
    c.LineaTabPil(GDL_LIV_TABELLA, cT, 113.5f + b, cT, 95 - g);
    c.LineaTabPil(GDL_LIV_TABELLA, cL, 113.5f + b, cL, 95 - g);
    c.LineaTabPil(GDL_LIV_TABELLA, 90, 95 - g, 90, 90 - g);
    c.LineaTabPil(GDL_LIV_TABELLA, 90, 85.5f - g, 90, 4);
    const float xM = 1, xS = FormaTipologia(s.Forma) == TFormaTipologia::Composta ? cL + 1 : 31.0f, xT = cT + 1,
                xL = cL + 1;

    const bool piu = !s.Linee.empty() && s.Linee.front().find('-') != std::string::npos;
    c.TestoTabPil(piu ? "PILASTRI:" : "PILASTRO:", "LD", GDL_LIV_TITOLI, 1, 118.5f + o + b, 3);
    c.TestoTabPil(piu ? "(fili)" : "(filo)", "LD", GDL_LIV_TITOLI, 1, 113.5f + o + b, 3);
    for (int i = 0; i < nl; ++i)
        c.TestoTabPil(s.Linee[static_cast<std::size_t>(i)], "LD", GDL_LIV_TITOLI, 24, 119.5f + o + b - 3 * i, 2);
    c.TestoTabPil(s.NomePiano, "LD", GDL_LIV_TESTI, 158, 116.5f + o + b, 3.5f);

    // A section centimetre is 10/N card units, a card unit 1/divisor drawing units.
    c.FattoreQuote = c.ScalaTabPil * N / 10.0;
    c.TestoTabPil("Scala 1:" + std::to_string(N), "CC", GDL_LIV_TESTI, 90, 1.5f, 2.5f);
    // The card is at paper size: its sheet's title box states the sections'
    // scale, the one the card prints, not the scale the card is laid out for.
    ctx.ScalaPropria = N;
    ctx.ScalaFoglioPropria = std::max(1, s.ScalaFoglio);
    // The views' headings in the middle of their band (between the rules
    // at 90 and 95): a text centred on 93 holds its letters and their
    // descenders from 90.5 to 94.5, whichever control writes it (both write
    // the same text). Before, the other control put them on 91.5, so the
    // rule at 90 ran through every card's "PIEDE" and "TESTA".
    const float yL = 93.0f;
    c.TestoTabPil("PIEDE (Q=" + std::to_string(R(s.ZPiede)) + ")", "CC", GDL_LIV_TESTI, 45, yL - g, 3);
    c.TestoTabPil("TESTA (Q=" + std::to_string(R(s.ZTesta)) + ")", "CC", GDL_LIV_TESTI, 135, yL - g, 3);
    DisegnaSezioneTabPil(c, s, s.Sezioni[0], 45, 42.75f, N / 10.0f, false);
    const int legature = DisegnaSezioneTabPil(c, s, s.Sezioni[1], 135, 42.75f, N / 10.0f, true);

    c.TestoTabPil("Materiali", "LD", GDL_LIV_TESTI, 1, 109 + b, 3);
    c.TestoTabPil("STAFFE", "LD", GDL_LIV_TESTI, xS, 109 + b, 3);
    c.TestoTabPil("STAFFE TIPO", "LD", GDL_LIV_TESTI, xT, 109 + b, 3);
    const auto colonna = [&](const std::vector<std::string>& testi, float x) {
        float y = 106 + b;
        for (const auto& t : testi) {
            c.TestoTabPil(t, "LD", GDL_LIV_TESTI, x, y, 2);
            y -= passo;
        }
    };
    colonna(materiali, xM);
    colonna(zone, xS);
    colonna(tipi, xT);
    const int nodo = s.Testa.StaffeGiunto() ? s.Testa.LegatureGiunto : 0;
    if (legature > 0 || nodo > 0)
        c.TestoTabPil("LEGATURE", "LD", GDL_LIV_TESTI, xL, 109 + b, 3);
    if (legature > 0)
        c.TestoTabPil(FormatoTab("%2d%s%2d", legature, kO, static_cast<int>(s.Staffe.Dia)) +
                    (s.NellaZonaCritica ? " (nelle zone critiche)" : ""),
                "LD", GDL_LIV_TESTI, xL, 106 + b, 2);
    // The joint's own, at each row of its ties.
    if (nodo > 0)
        c.TestoTabPil(FormatoTab("+%d%s%d nel nodo di testa", nodo, kO, static_cast<int>(s.Testa.fi)), "LD",
                      GDL_LIV_TESTI, xL, 106 + b - (legature > 0 ? passo : 0), 2);
    if (s.CamiciaCA) c.TestoTabPil(RigaCamiciaTabPil(s), "CC", GDL_LIV_TESTI, 45, 6, 2);
    // Under the foot view, clear of the middle line.
    if (s.Camicia && s.Composta.h > 0)
        c.TestoTabPil(FormatoTab("Profilo: h=%.1f b=%.1f tw=%.1f tf=%.1f cm", s.Composta.h, s.Composta.b,
                                 s.Composta.tw, s.Composta.tf),
                      "CC", GDL_LIV_TESTI, 45, 6, 2);
    else if (s.Camicia && !(s.Composta.Tubo > 0))
        c.TestoTabPil("Profilo in acciaio non dato: non disegnato", "CC", GDL_LIV_TESTI, 45, 6, 2);
    if (s.Camicia && s.Composta.Tubo > 0)
        c.TestoTabPil(FormatoTab("Tubo in acciaio: sp. %.1f cm", s.Composta.Tubo), "CC", GDL_LIV_TESTI, 45,
                      s.Composta.h > 0 ? 3.5f : 6.0f, 2);
}

} // namespace drawings

namespace drawings {

namespace {

TNodoTabPil LeggiNodo(const nubrel::TInputMovra& m, int piano, int nodo)
{
    TNodoTabPil r;
    if (piano < 0 || nodo < 1)
        return r;
    // The node's record by the number the node checks gave it (IndiceVer,
    // as the column tables group columns by their nodes): the model's
    // NodoStru is never set, and the card read every node as empty.
    const int k = m.GestioneNodi.getNodo(piano, nodo).IndiceVer;
    if (k < 1 || k > checkdata::TNodoStru::FileSize())
        return r; // no structural-node record: all zeros
    checkdata::TNodoStru n;
    n.FileRead(k - 1);
    r.StaffePilSup = static_cast<bool>(n.StaffePilSup);
    r.Eseguita = n.Confinamento_Slu.Eseguita;
    r.Confinato = n.Confinamento_Slu.Confinato;
    r.Giunto = checks::StaffeNodoDaVerifica(n, m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa, r.fi, r.Inter);
    r.Altezza = n.Altezza();
    r.EsitoVerifiche = n.EsitoVerifiche();
    return r;
}

} // namespace

std::pair<int, int> AcciaiTabPil(const nubrel::TInputMovra& modello, int pianoAsta, int numAsta, int piano,
                                 int tipologia)
{
    auto f = std::make_unique<checkdata::TFerriAsta>();
    if (pianoAsta >= 0 && numAsta >= 1 && checkdata::LeggiArmatureAsta(modello, pianoAsta, numAsta, 0, *f)) {
        const int n = f->Get<uint8_t>(16); // the input record's steel
        if (n >= 1)
            return {n, n};
    }
    const auto a = checks::AcciaiSezioneCA(modello, tipologia, piano, true);
    return {a.Barre, a.Staffe};
}

TCompostaTabPil CompostaTabPil(const quarnet::TGRUFO& g, bool barre)
{
    const auto a = AcciaioCompostoPilastrata(g, barre);
    TCompostaTabPil r{a.h, a.b, a.tw, a.tf, {}, a.Tubo};
    for (const auto& b : a.Barre)
        r.Barre.push_back({b[0], b[1], static_cast<uint8_t>(std::lround(b[2])), false});
    return r;
}

TSchedaTabPil CaricaSchedaTabPil(const nubrel::TInputMovra& modello, int indice)
{
    TSchedaTabPil s;
    checkdata::TTabPil t;
    {
        checkdata::TTabPil::FileApri(false);
        struct TChiudi {
            ~TChiudi() { checkdata::TTabPil::FileChiudi(); }
        } chiudi;
        t.FileRead(indice);
    }
    if (t.Lista.empty())
        throw vantor::EMovra("La tabella pilastri " + std::to_string(indice + 1) + " non elenca alcun pilastro");
    auto c = std::make_unique<checkdata::TColonna>();
    std::vector<int> fili;
    {
        checkdata::TColonna::FileApri(false);
        struct TChiudi {
            ~TChiudi() { checkdata::TColonna::FileChiudi(); }
        } chiudi;
        for (auto k : t.Lista) {
            c->FileRead(k);
            fili.push_back(c->Filo);
        }
        c->FileRead(t.Lista.front());
    }
    s.Linee = LineeFiliTabPil(fili);
    if (c->Piano >= 0 && c->Piano <= nubrel::MaxPiani)
        s.NomePiano = modello.DatiGenModello.getNomePiano(c->Piano);
    s.Forma = static_cast<char>(c->Forma);
    s.CopriferroDisegno = c->Cop;
    s.Luce = c->Luce;
    s.ZPiede = c->Pp.Z;
    s.ZTesta = c->Pt.Z;
    {
        struct TChiudi {
            ~TChiudi() { checkdata::TNodoStru::FileChiudi(); }
        } chiudi;
        std::error_code ec;
        if (std::filesystem::exists(checkdata::NomeFileLavoro(".NodiStru"), ec)) {
            checkdata::TNodoStru::FileApri(false);
            s.Testa = LeggiNodo(modello, c->PNt, c->Nt);
            s.Piede = LeggiNodo(modello, c->PNp, c->Np);
        }
    }

    // The section type: outline and box; a plain concrete column only.
    const auto& sez = modello.EditorTipologie.Tipologia(c->Tipologia);
    const auto poli = modello.EditorTipologie.getVerticiSezione(c->Tipologia);
    s.xmin = s.ymin = 32000;
    s.xmax = s.ymax = -32000;
    if (!poli.empty())
        for (const auto& p : poli[0]) {
            s.Contorno.push_back({p.X, p.Y});
            s.xmin = std::min(s.xmin, p.X);
            s.ymin = std::min(s.ymin, p.Y);
            s.xmax = std::max(s.xmax, p.X);
            s.ymax = std::max(s.ymax, p.Y);
        }
    // A composite type holds no outline of its own: its concrete is the
    // D1 x D2 box round the profile (before the card drew no outline and
    // measured the head node's hoop on an empty box).
    const bool composta = s.Contorno.empty() && FormaTipologia(s.Forma) == TFormaTipologia::Composta && sez.D[1] > 0;
    const bool scatola = composta && sez.D[2] > 0;
    if (scatola) {
        s.Contorno = {{0, 0}, {sez.D[1], 0}, {sez.D[1], sez.D[2]}, {0, sez.D[2]}};
        s.xmin = s.ymin = 0;
        s.xmax = sez.D[1];
        s.ymax = sez.D[2];
    }
    // A round one (D2 0): the circle of diameter D1 about the middle of its
    // box (before, no outline and no hoop were drawn).
    s.Tonda = composta && !(sez.D[2] > 0);
    if (s.Tonda) {
        s.xmin = s.ymin = 0;
        s.xmax = s.ymax = sez.D[1];
    }
    if (s.Contorno.empty() && !s.Tonda)
        s.xmin = s.ymin = s.xmax = s.ymax = 0;
    s.Raggio = (s.xmax - s.xmin) / 2;
    if (FormaTipologia(s.Forma) == TFormaTipologia::Circolare)
        s.Quote.push_back({s.xmin, (s.ymin + s.ymax) / 2, s.xmax, (s.ymin + s.ymax) / 2, s.xmax - s.xmin});
    else if (s.Tonda)
        // Under the circle, clear of the profile.
        s.Quote.push_back({0, 0, s.xmax, 0, s.xmax});
    else if (scatola) {
        s.Quote.push_back({0, 0, s.xmax, 0, s.xmax});
        s.Quote.push_back({s.xmax, 0, s.xmax, s.ymax, s.ymax});
    } else if (!s.Contorno.empty())
        // Every side of a tee, angle or I the site needs, not only the box.
        for (const auto& q : getVerticiQuote(modello, c->Tipologia))
            s.Quote.push_back({q.x1, q.y1, q.x2, q.y2, q.Valore});
    if (sez.TipoMateriale != 0 || c->Mater != checkdata::MatCA)
        return s;

    // Materials: the section's concrete, the storey's steels of the checks.
    std::string cls, lon, sta;
    checkdata::DescrizioneCalcestruzzo(modello, sez.NumMateriale, cls);
    s.Materiali.push_back("Cls    =" + cls);
    {
        const auto& id = c->Aste.Id;
        const auto [a, b] = id.size() > 1 ? AcciaiTabPil(modello, id[1].LocPia, id[1].LocNum, c->Piano, c->Tipologia)
                                          : AcciaiTabPil(modello, -1, 0, c->Piano, c->Tipologia);
        if (a >= 1 && a <= vantor2::NumMaterialiPerTipo)
            checkdata::DescrizioneAcciaioArmatura(modello, a, lon);
        if (b >= 1 && b <= vantor2::NumMaterialiPerTipo)
            checkdata::DescrizioneAcciaioArmatura(modello, b, sta);
    }
    if (lon == sta)
        s.Materiali.push_back("Acciaio =" + lon);
    else {
        s.Materiali.push_back("Longit =" + lon);
        s.Materiali.push_back("Staffe =" + sta);
    }

    // A column jacketed in reinforced concrete (an existing building's
    // strengthening, the type the checks took): the jacket's materials.
    if (!c->Mat_CA.SezComp &&
        CamiciaTabPil(modello, c->Mat_CA.V().Get<int32_t>(checkdata::TColonna_Mat_CA::Id_Cons), s.CamiciaDati)) {
        s.CamiciaCA = true;
        // One line: its concrete, and its bars' steel where it is not the column's.
        const auto& j = s.CamiciaDati;
        const bool stessoAcciaio = j.Acciaio.empty() || j.Acciaio == lon || j.Acciaio == sta;
        s.Materiali.push_back("Camicia=" + j.Cls + (stessoAcciaio ? "" : " " + j.Acciaio));
    }
    // A column with a steel jacket keeps its data in the composite block,
    // not in the plain check read below: its sections are drawn bare.
    if (c->Mat_CA.SezComp) {
        s.Camicia = true;
        // A filled tube's joint holds no ties (the tube confines it), as its
        // line and schedule have it: none listed, drawn or zoned (before, a
        // hoop inside the tube).
        if (checks::TuboColonnaComposta(sez)) {
            s.Testa.fi = 0;
            s.Testa.Inter = 0;
            s.Testa.Giunto = false;
            s.Testa.LegatureGiunto = 0;
        }
        // Its head node's hoop round the type's bars, as the schedule lists it.
        if (s.Testa.fi > 0)
            s.AsseStaffaComposta =
                checks::AsseStaffaNodoColonnaComposta(sez, s.CopriferroDisegno, static_cast<uint8_t>(s.Testa.fi));
        auto g = std::make_unique<quarnet::TGRUFO>();
        std::memcpy(g->data(), c->Mat_CA.Dati.data() + checkdata::TColonna_Mat_CA::DatInp, quarnet::TGRUFO::Dimensione);
        checks::CompletaCalcestruzzoColonnaMista(*g, c->Tipologia, modello);
        s.Composta = CompostaTabPil(*g, c->EsitoVerifica == checkdata::EV_OK);
        return s;
    }
    // Stirrups of the shear check; the bars and ties of the foot and top
    // sections as the column line reads them.
    if (c->EsitoVerifica != checkdata::EV_None) {
        const auto tg = c->Mat_CA.Taglio(0);
        s.Staffe = checkdata::TStaffature::Leggi(tg.data() + checkdata::TColonnaTaglioSLU::Staffe);
    }
    checks::TPilastrataDis dis;
    checks::TPezzoPilastrata p;
    p.NumColonna = 1;
    p.MatCls = true;
    p.Cop = c->Cop;
    p.Forma = c->Forma;
    p.Tipologia = c->Tipologia;
    p.Larg = s.xmax - s.xmin;
    p.Prof = s.ymax - s.ymin;
    p.Contorno = checks::ContornoPoligonalePilastrata(modello, c->Tipologia);
    p.Staffe = s.Staffe;
    const auto pf = c->Mat_CA.PreFle(0);
    for (std::size_t k = 0; k < 3; ++k)
        p.Sezioni[k] = checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k);
    // An existing column under assessment: the bars and ties it was checked
    // with, as its line draws them.
    if (c->Aste.Conta() >= 1 &&
        modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto &&
        checks::ArmatureRilevateColonna(modello, c->Aste.Id[1].LocPia, c->Aste.Id[1].LocNum, p.Larg, p.Prof, p.Cop,
                                        c->Pt.Z - c->Pp.Z, p.Sezioni, p.Staffe, p.Contorno,
                                        p.Contorno.empty() ? nullptr : &p.BarreRilevate)) {
        s.Staffe = p.Staffe;
        // As its line draws it: with the ties it has, no cross-ties added.
        p.Esistente = true;
    }
    // A tee's, double tee's, angle's or cross's ties: those of its arms, as
    // its line draws them.
    p.Staffe = s.Staffe = checks::StaffeBracciPilastrata(p, s.Staffe);
    s.DiamAngoli = checks::DiametroFerriStaffeColonna(p.Sezioni);
    dis.Pil.push_back(p);
    dis.Nodi.assign(2, {});
    for (int v = 0; v < 2; ++v) {
        const int k = v == 0 ? 2 : 0; // foot, head
        auto& sv = s.Sezioni[static_cast<std::size_t>(v)];
        const auto barre = LeggiArmaturaSezionePilastro(dis, 0, k);
        for (const auto& b : barre)
            sv.Barre.push_back({b.x, b.y, b.Diametro, b.Moncone});
        for (const auto& l : LegatureSezionePilastro(dis, 0, barre, modello))
            sv.Legature.push_back({l.TonIn, l.TonFi});
        sv.LungMonconi =
            c->Mat_CA.Dati.Get<int16_t>(checkdata::TColonna_Mat_CA::LungMonc + 2 * static_cast<std::size_t>(k));
    }
    s.NellaZonaCritica = modello.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa == vantor::TNormativa::DM2018;
    // The closer ties along the laps, as the column lines draw and bill
    // them: the card's columns are equal, their lines may lap apart.
    if (!p.Esistente) {
        auto uguali = [](const std::vector<TZonaTabPil>& a, const std::vector<TZonaTabPil>& b) {
            return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TZonaTabPil& x, const TZonaTabPil& y) {
                return std::fabs(x.Da - y.Da) < 0.5f && std::fabs(x.A - y.A) < 0.5f &&
                       std::fabs(x.Passo - y.Passo) < 0.05f && x.fi == y.fi;
            });
        };
        std::vector<int> colonne;
        for (auto k : t.Lista)
            colonne.push_back(k + 1);
        std::vector<std::pair<bool, TNodoTabPil>> teste;
        const auto zone = ZoneLineaTabPil(modello, colonne, &teste);
        s.ZoneLinea = zone.front();
        // The joint's stirrups as the line lays them in the head node.
        if (teste.front().first) {
            s.Testa.Giunto = teste.front().second.Giunto;
            s.Testa.fi = teste.front().second.fi;
            s.Testa.Inter = teste.front().second.Inter;
            s.Testa.LegatureGiunto = teste.front().second.LegatureGiunto;
        }
        for (std::size_t k = 1; k < zone.size() && !s.ZoneDiverse; ++k)
            s.ZoneDiverse = !uguali(s.ZoneLinea, zone[k]);
    }
    if (s.Testa.StaffeGiunto())
        s.Luce -= s.Testa.Altezza;
    return s;
}

} // namespace drawings

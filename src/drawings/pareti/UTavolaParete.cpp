#include "drawings/pareti/UTavolaParete.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/walls/UDatiPareteSismicaInput.h"
#include "checks/walls/USezionePareteNuova.h"
#include "drawings/pareti/PaCA_DisegnoParete.h"
#include "drawings/pareti/PaCA_Graficizzazione.h"
#include "platform/vantor/Errori.h"

namespace drawings::pareti {

namespace {

using checks::TFerro3D;

const char* const kFiParete = "\xC3\xB8"; // the diameter sign
constexpr float HTestoParete = 8;      // cm on the drawing
constexpr float DistanzaViste = 80;    // between the elevation, the section and the shapes

std::string LivParete(checkdata::TGestDatLayer l) { return checkdata::NomeLivelloDisegno(l); }

std::string InteroParete(double v) { return std::to_string(static_cast<long long>(std::lround(v))); }

bool Orizzontale(checks::TTipoFerro3D t)
{
    return t == checks::TF3D_Oriz_Sup || t == checks::TF3D_Oriz_Inf || t == checks::TF3D_Oriz_Sta;
}

// The layer of a bar in place and of its shape.
checkdata::TGestDatLayer LivelloFerro(checks::TTipoFerro3D t, bool sagoma)
{
    switch (t) {
    case checks::TF3D_Oriz_Sup: return sagoma ? checkdata::GDL_LIV_PAR_ORIZ_ESP : checkdata::GDL_LIV_PAR_ORIZ_IMP;
    case checks::TF3D_Oriz_Inf:
        return sagoma ? checkdata::GDL_LIV_PAR_ORIZINF_ESP : checkdata::GDL_LIV_PAR_ORIZINF_IMP;
    case checks::TF3D_Oriz_Sta: return checkdata::GDL_LIV_PAR_LEGATURE;
    default: return sagoma ? checkdata::GDL_LIV_PAR_VERT_ESP : checkdata::GDL_LIV_PAR_VERT_IMP;
    }
}

// The polyline of a bar seen in one plane, repeated points dropped.
std::vector<vantor::TPointS> Proiezione(const TFerro3D& f, int u, int v)
{
    auto c = [](const vantor::TPoint3DS& p, int k) { return k == 0 ? p.X : k == 1 ? p.Y : p.Z; };
    std::vector<vantor::TPointS> q;
    for (const auto& p : f.Vert) {
        const vantor::TPointS s{c(p, u), c(p, v)};
        if (q.empty() || std::hypot(s.X - q.back().X, s.Y - q.back().Y) > 1e-3)
            q.push_back(s);
    }
    return q;
}

bool StessaSagoma(const TFerro3D& a, const TFerro3D& b)
{
    if (a.Tipo != b.Tipo || a.Dia != b.Dia || a.Mat != b.Mat || a.Vert.size() != b.Vert.size() || a.Vert.empty())
        return false;
    const auto& oa = a.Vert.front();
    const auto& ob = b.Vert.front();
    for (std::size_t k = 0; k < a.Vert.size(); ++k) {
        const double dx = (a.Vert[k].X - oa.X) - (b.Vert[k].X - ob.X);
        const double dy = (a.Vert[k].Y - oa.Y) - (b.Vert[k].Y - ob.Y);
        const double dz = (a.Vert[k].Z - oa.Z) - (b.Vert[k].Z - ob.Z);
        if (std::sqrt(dx * dx + dy * dy + dz * dz) > 1.0 + 1e-4)
            return false;
    }
    return true;
}

} // namespace

checks::TGeometriaFerriParete GeometriaFerriParete(const checkdata::TParete& p, int numero)
{
    checks::TGeometriaFerriParete g;
    g.Nome = "Parete " + std::to_string(numero);
    const float L = p.Luce, H = p.H;
    if (!(L > 0) || !(H > 0) || !(p.Spess > 0))
        throw vantor::EMovra(g.Nome + ": lunghezza, altezza o spessore non validi, tavola non disegnata");
    g.Contorno = {{0, 0}, {L, 0}, {L, H}, {0, H}};
    g.Spess = p.Spess;
    g.Cop = p.Cop;
    const checkdata::TDatiArm av = p.Arm_Vert, ao = p.Arm_Orizz; // copies: the record is packed
    g.DiamO = ao.DiametroProgetto;
    g.PassoFerriOriz = ao.Interax;
    g.DiamV = av.DiametroProgetto;
    g.PassoFerriVert = av.Interax;
    g.FacciaVert = 0;
    if (p.NewVer && p.NumPezzi == 1) {
        // The rows where the wall-section layout put them.
        const auto s = checks::FerriSezionePareteNuova(p, 0);
        if (s.Decodificata && !s.Trave && !s.Posizioni.empty()) {
            g.DiamV = static_cast<uint8_t>(s.Fi);
            if (s.FiOrizz > 0) {
                g.DiamO = static_cast<uint8_t>(s.FiOrizz);
                g.PassoFerriOriz = static_cast<float>(s.PassoOrizz);
            }
            for (const double x : s.Posizioni)
                g.PosizioniVert.push_back(static_cast<float>(s.Inizio + x));
            g.FacciaVert = static_cast<float>(s.Faccia);
            if (s.Bande && s.FiStaffe > 0 && s.PassoStaffe > 1) {
                g.ZonaIn = g.ZonaFi = static_cast<float>(s.lc);
                g.DiamStaffe = static_cast<uint8_t>(s.FiStaffe);
                g.PassoStaffe = static_cast<float>(s.PassoStaffe);
            }
        }
    }
    if (g.PosizioniVert.empty() && g.DiamV > 0 && g.PassoFerriVert > 1) {
        // A uniform grid from the first row inside the horizontal bars at each end.
        const float a = g.Cop + g.DiamO / 10.0f + g.DiamV / 20.0f;
        const int n = static_cast<int>(std::floor((L - 2 * a) / g.PassoFerriVert + 1e-4)) + 1;
        if (n > 5000)
            throw vantor::EMovra(g.Nome + ": passo dei ferri verticali troppo piccolo");
        for (int k = 0; k < n; ++k)
            g.PosizioniVert.push_back(a + g.PassoFerriVert * static_cast<float>(k));
    }
    return g;
}

std::string RipreseTavolaParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                checks::TGeometriaFerriParete& g)
{
    if (p.Elem.Conta() < 1)
        return {};
    checkdata::TInputPSCA in;
    try {
        GeneraDatiPareteTavole(m, p, in);
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    if (in.DIP.empty())
        return {};
    const auto& geo = in.Geom;
    if (geo.PresFond_Base && geo.H_Fond > 0 && geo.H_Fond < 1e6f)
        g.HFondazione = geo.H_Fond;
    if (geo.B_PresPareteTesta && geo.H_PareteTesta > 0 && geo.H_PareteTesta < 1e6f)
        g.HParSup = geo.H_PareteTesta;
    if (g.DiamV > 0) {
        // The lowest panel's materials for the starters; the wall's bars
        // lap by the same rule into the wall above.
        g.Ancoraggio = LunghezzaAncoraggioPannello(in, 0, g.DiamV);
        g.Sovrapposizione = LunghezzaSovrapposizionePannello(in, 0, g.DiamV);
    }
    return {};
}

int CercaPosizioneFerro(const TFerro3D& f, const std::vector<TGruppoPosizione>& posizioni)
{
    const auto it = std::find_if(posizioni.begin(), posizioni.end(),
                                 [&](const TGruppoPosizione& p) { return StessaSagoma(p.Ferro, f); });
    return it == posizioni.end() ? 0 : it->Numero;
}

void AssegnaPosizioni(TFerriTavolaParete& t)
{
    t.Posizioni.clear();
    t.PosizioneFerro.assign(t.Ferri.size(), 0);
    for (std::size_t i = 0; i < t.Ferri.size(); ++i) {
        const TFerro3D& f = t.Ferri[i];
        int n = CercaPosizioneFerro(f, t.Posizioni);
        if (n == 0) {
            TGruppoPosizione p;
            p.Numero = static_cast<int>(t.Posizioni.size()) + 1;
            p.Ferro = f;
            p.Lunghezza = checks::LunghezzaFerro3D(f);
            t.Posizioni.push_back(p);
            n = p.Numero;
        }
        // Numbered 1, 2, ... in the list's order: number n is entry n - 1.
        t.Posizioni[static_cast<std::size_t>(n - 1)].Quantita += f.Num;
        t.PosizioneFerro[i] = n;
    }
}

TFerriTavolaParete FerriTavolaParete(const checks::TGeometriaFerriParete& g)
{
    TFerriTavolaParete t;
    checks::TGeneraFerriParete gen(g);
    gen.PareteGeneraFerriOrizontali_Infittimento();
    checks::TGeneraFerriLP::CopiaVettoreFerri(gen.Ferri, t.Ferri, 0, true);
    gen.PareteGeneraFerriOrizontali();
    checks::TGeneraFerriLP::CopiaVettoreFerri(gen.Ferri, t.Ferri, 0, true);
    gen.PareteGeneraFerriVerticali();
    // The tie flag of the vertical bars is kept (the copy leaves it out).
    for (const auto& f : gen.Ferri)
        t.Ferri.push_back(f);
    t.Avvisi = gen.Avvisi;
    AssegnaPosizioni(t);
    return t;
}

void DisegnaTavolaParete(fondazioni::TDestinazioneDxf& d, const checks::TGeometriaFerriParete& g,
                         const TFerriTavolaParete& t)
{
    using namespace checkdata;
    for (const TGestDatLayer l : {GDL_LIV_CONTORNI, GDL_LIV_TESTI, GDL_LIV_QUOTE, GDL_LIV_TABELLA,
                                  GDL_LIV_PAR_ORIZ_ESP, GDL_LIV_PAR_ORIZ_IMP, GDL_LIV_PAR_ORIZINF_ESP,
                                  GDL_LIV_PAR_ORIZINF_IMP, GDL_LIV_PAR_VERT_ESP, GDL_LIV_PAR_VERT_IMP,
                                  GDL_LIV_PAR_LEGATURE, GDL_LIV_PAR_PosFerri})
    {
        const auto& dl = DatiLivelloDisegno(l);
        d.Layer(dl.Nome, dl.Colore, dl.Spessore);
    }
    auto testo = [&](float x, float y, const std::string& s, const char* all, TGestDatLayer l) {
        d.Testo(x, y, s, all, HTestoParete, 0, LivParete(l), -1);
    };
    auto poli = [&](const std::vector<vantor::TPointS>& q, bool chiusa, TGestDatLayer l) {
        if (q.size() >= 2)
            d.Poly(q, chiusa, LivParete(l), -1);
    };
    float L = 0, H = 0;
    for (const auto& p : g.Contorno) {
        L = std::max(L, p.X);
        H = std::max(H, p.Y);
    }
    const float S = g.Spess;

    // Elevation: the outline, the openings, the bars in place (x, z); the
    // title over the highest bar (the laps into the wall above).
    float zAlto = H;
    for (const auto& f : t.Ferri)
        for (const auto& v : f.Vert)
            zAlto = std::max(zAlto, v.Z);
    testo(0, zAlto + 30, "PROSPETTO " + g.Nome, "LD", GDL_LIV_TESTI);
    poli(g.Contorno, true, GDL_LIV_CONTORNI);
    // The foundation the starters are anchored in, cut under the wall.
    if (g.HFondazione > 0) {
        const float hf = g.HFondazione;
        poli({{-30, -hf}, {L + 30, -hf}, {L + 30, 0}, {-30, 0}}, true, GDL_LIV_CONTORNI);
        d.Quota(-30, -hf, -30, 0, 15, InteroParete(hf), HTestoParete, LivParete(GDL_LIV_QUOTE), -1);
    }
    for (const auto& f : g.Fori)
        poli(f, true, GDL_LIV_CONTORNI);
    for (const auto& f : t.Ferri)
        if (f.Tipo != checks::TF3D_Oriz_Inf && f.Tipo != checks::TF3D_Vert_Inf)
            poli(Proiezione(f, 0, 2), false, LivelloFerro(f.Tipo, false));
    // The length under the foundation, when there is one.
    const float yL = g.HFondazione > 0 ? -g.HFondazione : 0.0f;
    d.Quota(0, yL, L, yL, 25, InteroParete(L), HTestoParete, LivParete(GDL_LIV_QUOTE), -1);
    d.Quota(0, H, 0, 0, 25, InteroParete(H), HTestoParete, LivParete(GDL_LIV_QUOTE), -1);
    // The vertical chain beside the wall's end: base, the openings' sills
    // and heads, top.
    {
        std::vector<float> quote{0, H};
        for (const auto& f : g.Fori)
            for (const auto& q : f)
                if (q.Y > 0 && q.Y < H)
                    quote.push_back(q.Y);
        std::sort(quote.begin(), quote.end());
        quote.erase(std::unique(quote.begin(), quote.end(), [](float a, float b) { return std::fabs(a - b) < 0.5f; }),
                    quote.end());
        if (quote.size() > 2)
            for (std::size_t k = 0; k + 1 < quote.size(); ++k)
                d.Quota(L, quote[k], L, quote[k + 1], 20, InteroParete(quote[k + 1] - quote[k]), HTestoParete,
                        LivParete(GDL_LIV_QUOTE), -1);
    }

    // Marks: one leader per position, from one of its bars in the
    // elevation (a middle one; a quarter of the way for the second face,
    // whose bars lie on the first face's) to the mark beside the elevation.
    std::vector<std::vector<std::size_t>> ferriPos(t.Posizioni.size() + 1);
    for (std::size_t i = 0; i < t.Ferri.size(); ++i) {
        const int n = t.PosizioneFerro[i];
        if (n > 0 && static_cast<std::size_t>(n) < ferriPos.size() && !t.Ferri[i].Vert.empty())
            ferriPos[static_cast<std::size_t>(n)].push_back(i);
    }
    float ym = H;
    for (std::size_t n = 1; n < ferriPos.size(); ++n) {
        const auto& v = ferriPos[n];
        if (v.empty())
            continue;
        const TFerro3D& f0 = t.Ferri[v.front()];
        const bool seconda = f0.Tipo == checks::TF3D_Oriz_Inf || f0.Tipo == checks::TF3D_Vert_Inf;
        const TFerro3D& f = t.Ferri[v[seconda ? v.size() / 4 : v.size() / 2]];
        const auto q = Proiezione(f, 0, 2);
        // The middle of the bar's longest stretch.
        vantor::TPointS a = q.front();
        double lmax = -1;
        for (std::size_t k = 1; k < q.size(); ++k) {
            const double l = std::hypot(q[k].X - q[k - 1].X, q[k].Y - q[k - 1].Y);
            if (l > lmax) {
                lmax = l;
                a = {(q[k].X + q[k - 1].X) / 2, (q[k].Y + q[k - 1].Y) / 2};
            }
        }
        const float xm = L + 60;
        d.Linea(a.X, a.Y, xm - 2, ym + HTestoParete / 2, LivParete(GDL_LIV_PAR_PosFerri), -1);
        testo(xm, ym, "Pos " + std::to_string(n), "LD", GDL_LIV_PAR_PosFerri);
        ym -= 2.0f * HTestoParete;
    }

    // Plan section (x, depth) below the elevation.
    const float ys = -DistanzaViste - S - g.HFondazione;
    auto sposta = [&](std::vector<vantor::TPointS> q, float dy) {
        for (auto& p : q)
            p.Y += dy;
        return q;
    };
    testo(0, ys + S + 15, "SEZIONE", "LD", GDL_LIV_TESTI);
    poli({{0, ys}, {L, ys}, {L, ys + S}, {0, ys + S}}, true, GDL_LIV_CONTORNI);
    float zSez = 0;
    for (const auto& f : t.Ferri)
        if (f.Tipo == checks::TF3D_Oriz_Sup && !f.Vert.empty()) {
            zSez = f.Vert.front().Z;
            break;
        }
    for (std::size_t i = 0; i < t.Ferri.size(); ++i) {
        const TFerro3D& f = t.Ferri[i];
        if (f.Vert.empty())
            continue;
        if (Orizzontale(f.Tipo)) {
            // The bars of one level stand for the section.
            if (f.Tipo != checks::TF3D_Oriz_Sta && std::fabs(f.Vert.front().Z - zSez) > 1e-3)
                continue;
            if (f.Tipo == checks::TF3D_Oriz_Sta) {
                const float z0 = t.Ferri[i].Vert.front().Z;
                bool prima = true;
                for (std::size_t j = 0; j < i; ++j)
                    if (t.Ferri[j].Tipo == checks::TF3D_Oriz_Sta && t.Ferri[j].Vert.front().Z < z0 - 1e-3)
                        prima = false;
                if (!prima)
                    continue;
            }
            poli(sposta(Proiezione(f, 0, 1), ys), false, LivelloFerro(f.Tipo, false));
        } else {
            const float x = f.Vert.back().X, y = f.Vert.back().Y;
            d.Cerchio(x, ys + y, f.Dia / 20.0f, LivParete(LivelloFerro(f.Tipo, false)), -1);
        }
    }

    // Shapes: one per position, in its own plane, with its mark and data.
    float y = ys - DistanzaViste;
    testo(0, y, "SAGOME DEI FERRI", "LD", GDL_LIV_TESTI);
    y -= 30;
    for (const auto& p : t.Posizioni) {
        const TFerro3D& f = p.Ferro;
        // Horizontal bars and hoops in plan (x, depth), vertical bars laid
        // down (z along the sheet, across it their legs: in depth, or along
        // the wall for a starter's foot).
        auto estensione = [&](int k) {
            float a = 1e30f, b = -1e30f;
            for (const auto& v : f.Vert) {
                const float c = k == 0 ? v.X : v.Y;
                a = std::min(a, c);
                b = std::max(b, c);
            }
            return f.Vert.empty() ? 0.0f : b - a;
        };
        auto q = Orizzontale(f.Tipo) ? Proiezione(f, 0, 1)
                                     : Proiezione(f, 2, estensione(0) > estensione(1) ? 0 : 1);
        float x0 = 1e30f, y0 = 1e30f, y1 = -1e30f;
        for (const auto& s : q) {
            x0 = std::min(x0, s.X);
            y0 = std::min(y0, s.Y);
            y1 = std::max(y1, s.Y);
        }
        for (auto& s : q) {
            s.X -= x0;
            s.Y += y - y0;
        }
        poli(q, false, LivelloFerro(f.Tipo, true));
        char buf[96];
        std::snprintf(buf, sizeof buf, "Pos %d  n.%d %s%d L=%s", p.Numero, p.Quantita, kFiParete, f.Dia,
                      InteroParete(p.Lunghezza).c_str());
        testo(0, y + (y1 - y0) + 4, buf, "LD", GDL_LIV_PAR_PosFerri);
        y -= (y1 - y0) + 4 * HTestoParete;
    }

    // Table of the bars: position, count, diameter, length, steel weight.
    float yt = y - 20;
    const float xt = 0;
    testo(xt, yt, "TABELLA ARMATURA  Pos / n. / " + std::string(kFiParete) + " / L (cm) / peso (kg)", "LD",
          GDL_LIV_TABELLA);
    double totale = 0;
    for (const auto& p : t.Posizioni) {
        yt -= 1.5f * HTestoParete;
        const double kg = p.Quantita * checkdata::PesoFerri(p.Ferro.Dia, p.Lunghezza / 100.0);
        totale += kg;
        char buf[96];
        std::snprintf(buf, sizeof buf, "Pos %d  %d  %s%d  %s  %.1f", p.Numero, p.Quantita, kFiParete, p.Ferro.Dia,
                      InteroParete(p.Lunghezza).c_str(), kg);
        testo(xt, yt, buf, "LD", GDL_LIV_TABELLA);
    }
    yt -= 1.5f * HTestoParete;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Totale acciaio %.1f kg", totale);
    testo(xt, yt, buf, "LD", GDL_LIV_TABELLA);
    // The openings: place and size in the elevation.
    if (!g.Fori.empty()) {
        yt -= 3 * HTestoParete;
        testo(xt, yt, "TABELLA APERTURE  n. / x / y / larghezza / altezza (cm)", "LD", GDL_LIV_TABELLA);
        for (std::size_t k = 0; k < g.Fori.size(); ++k) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (const auto& q : g.Fori[k]) {
                x0 = std::min(x0, q.X);
                x1 = std::max(x1, q.X);
                y0 = std::min(y0, q.Y);
                y1 = std::max(y1, q.Y);
            }
            yt -= 1.5f * HTestoParete;
            // As the outline holds them: a door at 150.5 read "151".
            testo(xt, yt,
                  "Apertura " + std::to_string(k + 1) + "  " + TestoMisuraParete(x0) + "  " + TestoMisuraParete(y0) +
                      "  " + TestoMisuraParete(x1 - x0) + "  " + TestoMisuraParete(y1 - y0),
                  "LD", GDL_LIV_TABELLA);
        }
    }
    // The hoops of the confined end zones.
    if (g.DiamStaffe > 0 && (g.ZonaIn > 0 || g.ZonaFi > 0)) {
        yt -= 3 * HTestoParete;
        testo(xt, yt, "TABELLA LEGATURE", "LD", GDL_LIV_TABELLA);
        yt -= 1.5f * HTestoParete;
        // The hoops' spacing and the zones as the design holds them: hoops
        // 7.5 apart read "/8", wider than laid.
        testo(xt, yt,
              "Staffe " + std::string(kFiParete) + std::to_string(g.DiamStaffe) + "/" +
                  TestoPassoFerri(g.PassoStaffe) + "  zone confinate " + TestoMisuraParete(g.ZonaIn) + " e " +
                  TestoMisuraParete(g.ZonaFi) + " cm",
              "LD", GDL_LIV_TABELLA);
    }
    for (const auto& a : t.Avvisi) {
        yt -= 1.5f * HTestoParete;
        testo(xt, yt, a, "LD", GDL_LIV_TESTI);
    }
}

} // namespace drawings::pareti

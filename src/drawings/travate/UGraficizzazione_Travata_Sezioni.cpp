// The cross-sections of a beam line: one per distinct span section (same
// section type and, for concrete, the same stirrup legs and diameter), in
// columns to the right of the elevation, headed by the spans that share it
// and the materials; the stirrups in place and laid out beside with their
// developed length, the bars of the middle check section as circles; and
// the section code of every span over the elevation.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "checkdata/UDatiTraveAccoppiamento.h"
#include "checkdata/UDiametriSezione.h"
#include "checkdata/UGestioneDatiLayer.h"
#include "checkdata/UImportaFerri.h"
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStaffatureSezione.h"
#include "checks/sections/UFerriFacceCampata.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/nubrel/Inputmovra.h"
#include "prefs/UCampiPiano.h"

namespace drawings {

using namespace checkdata;

namespace {

const TCampata* RecordCampata(const TDatiTravata& t, int tratto)
{
    const int s = t.CampataTratto[tratto];
    if (CampataTravata(t, s).Campata < 1 || s < 1 || s > static_cast<int>(t.Campate.size()))
        return nullptr;
    return &t.Campate[static_cast<std::size_t>(s - 1)];
}

std::string Etichetta(const TDatiTravata& t, int appoggio) { return std::to_string(t.NodoAppoggio[appoggio]); }

TStaffature StaffeCampata(const TCampata& c)
{
    return TStaffature::Leggi(c.Mat_CA.Taglio(0).data() + TCampataTaglioSLU::Staffe);
}

} // namespace

void DisegnaSezioneCampata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                           const nubrel::TInputMovra& Modello, const TCampata& camp, int k, int slot, float& X,
                           float& Y, float top, float lowest, float& Wc, const std::vector<std::string>& campate,
                           const std::vector<std::string>& materiali, int staffeTotali)
{
    const std::string liv = NomeLivelloDisegno(GDL_LIV_SEZIONI);
    const float s = std::max(0.1f, ctx.Pref->FattIngrSezTelai);
    const auto& tipo = Modello.EditorTipologie.Tipologia(camp.Tipologia);
    std::vector<TPointS> contorno = getPoligonoTipologia(Modello.EditorTipologie, camp.Tipologia);
    float xmin = FLT_MAX, ymin = FLT_MAX, xmax = -FLT_MAX, ymax = -FLT_MAX;
    for (const auto& p : contorno) {
        xmin = std::min(xmin, p.X), xmax = std::max(xmax, p.X);
        ymin = std::min(ymin, p.Y), ymax = std::max(ymax, p.Y);
    }
    if (contorno.empty())
        xmin = ymin = xmax = ymax = 0;
    const float W = (xmax - xmin) * s, H = (ymax - ymin) * s;
    const bool armata = camp.Mater == MatCA && !camp.eSer();
    const auto st = StaffeCampata(camp);
    TBarreSezioneConContorno barre;
    if (armata) {
        std::vector<std::array<float, 2>> cc;
        for (const auto& p : contorno)
            cc.push_back({p.X, p.Y});
        if (const auto pos = checks::PosizioneEntrataCampata(camp, slot))
            barre = SezioneTraveInSezioneNew(camp, pos->first + 1, pos->second + 1, cc, st.Dia);
        else
            barre.Contorno = cc;
        // The section centred on the middle of its box.
        if (camp.Forma != u'C' && !barre.Contorno.empty()) {
            float a = 32000, b = 32000, e = -32000, f = -32000;
            for (const auto& p : barre.Contorno)
                a = std::min(a, p[0]), b = std::min(b, p[1]), e = std::max(e, p[0]), f = std::max(f, p[1]);
            const float cx = (a + e) / 2, cy = (b + f) / 2;
            contorno.clear();
            for (const auto& p : barre.Contorno)
                contorno.push_back({p[0] - cx, p[1] - cy});
            for (auto& br : barre.Barre)
                br.x -= cx, br.y -= cy;
            xmin -= cx;
        }
    }
    for (auto& p : contorno)
        p.X *= s, p.Y *= s;

    // A new column when this section would reach below the elevation.
    if (lowest >= Y - H && k > 1) {
        X += Wc + 10;
        Y = top;
        Wc = 0;
    }
    // The text block.
    float ty = Y - 5;
    auto riga = [&](const std::string& testo, float h) {
        ScriviTestoDxf(ctx, c, X, ty, testo, "LC", h, 0, liv, true);
        float m1 = 0, m2 = 0;
        MisuraTestoDxf(ctx, c, testo, m1, h, 0, m2, true);
        Wc = std::max(m2 + 5, Wc);
        Y -= 20;
        ty = Y;
    };
    const int membri = std::max(1, camp.Aste.Conta());
    std::string prima = "Campata " + Etichetta(t, k) + "-" + Etichetta(t, std::min(k + membri, t.NumTratti + 1));
    for (const auto& e : campate) {
        if (prima.size() > 15) {
            riga(prima, 10);
            prima.clear();
        }
        if (!prima.empty())
            prima += ",";
        prima += e;
    }
    riga(prima, 10);
    for (const auto& m : materiali)
        riga(m, 8);
    if (staffeTotali > 0)
        riga("Staffe totali " + std::to_string(staffeTotali), 8);
    if (camp.Mater == MatLegno)
        riga("Legno", 10);
    else if (camp.Mater == MatAcciaio)
        riga(tipo.Nome, 10);
    Y -= H / 2;

    const float x0 = X - xmin * (armata ? s : 1), y0 = Y;
    Wc = std::max(W, Wc);
    std::vector<TPointS> P;
    for (const auto& p : contorno)
        P.push_back({x0 + p.X, y0 + p.Y});
    ScriviPoliDxf(c, P, static_cast<int>(P.size()), 1, 0, liv, 0, 100);

    if (armata && !t.ModoEditor) {
        // The stirrups in place, then laid out beside with their sides and
        // developed length.
        float xs = W / 2 + 30;
        vantor::TMatPointS staffe;
        const char forma = static_cast<char>(camp.Forma);
        // The shear check keeps the stirrup corners about the section's
        // centre; the outline adds the cover and half a stirrup to them, so
        // both are taken off again to keep the stirrup centred.
        const double off = -(camp.Cop + st.Dia / 20.0);
        GeneraPoligoniStaffe(forma, false, st, 0, 0, tipo.H[1] / 2, camp.Cop, off, off, 1, 0, barre.Barre.empty() ? 0 : barre.Barre.front().Diametro, staffe,
                             true);
        for (auto& poli : staffe) {
            for (auto& p : poli)
                p = {x0 + p.X * s, y0 + p.Y * s};
            ScriviPoliDxf(c, poli, static_cast<int>(poli.size()), 1, 0, liv, 0, 100);
            float mn = 32000, mx = -32000;
            for (const auto& p : poli)
                mn = std::min(mn, p.X - x0), mx = std::max(mx, p.X - x0);
            auto steso = poli;
            for (auto& p : steso)
                p.X = x0 + (p.X - x0) - mn + xs;
            ScriviPoliDxf(c, steso, static_cast<int>(steso.size()), 1, 0, liv, 0, 100);
            const float L = QuotaStaffaDxf(ctx, c, forma, steso, static_cast<int>(steso.size()), liv, 1 / s, st.Dia);
            ScriviTestoDxf(ctx, c, steso[0].X, steso[0].Y - 8, "L=" + std::to_string(ArrotondaPari(L)), "LC", 7, 0,
                           liv, false);
            xs += std::fabs(mx - mn) + 30;
        }
        Wc = std::max(xs, Wc);
        // The bars: circles of radius diameter / 20 (mm to a cm radius).
        for (const auto& br : barre.Barre)
            ScriviCerchioDxf(c, x0 + br.x * s, y0 + br.y * s, br.Diametro / 20.0f * s, 0, liv);
    }
    Y -= H / 2 + 10;
}

void DisegnaSezioniTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                           const nubrel::TInputMovra& Modello, float rightmost, float lowest)
{
    const int n = t.NumTratti;
    const auto& pref = *ctx.Pref;
    const std::string liv = NomeLivelloDisegno(GDL_LIV_SEZIONI);
    if (pref.VisSezioniTravi) {
        // Spans sharing the section of an earlier one are marked with it.
        std::vector<int> segno(t.TravataCorrente.Campate.size() + 1, 0);
        auto numero = [&](int i) { return CampataTravata(t, t.CampataTratto[i]).Campata; };
        int r = 0;
        for (int j = 1; j <= n; ++j) {
            const int cj = numero(j);
            const auto* a = RecordCampata(t, j);
            if (cj == r || cj < 1 || segno[t.CampataTratto[j]] || !a)
                continue;
            r = cj;
            const auto sa = StaffeCampata(*a);
            for (int k = j + 1; k <= n; ++k) {
                const int ck = numero(k);
                const auto* b = RecordCampata(t, k);
                if (ck == r || ck < 1 || segno[t.CampataTratto[k]] || !b)
                    continue;
                const auto sb = StaffeCampata(*b);
                if (b->Tipologia == a->Tipologia &&
                    (b->Mater == MatAcciaio || b->Mater == MatLegno || (sb.NumBracci == sa.NumBracci && sb.Dia == sa.Dia)))
                    segno[t.CampataTratto[k]] = r;
            }
        }
        float X = rightmost + 30, Y = t.QuotaSommitaProspetto, Wc = 0;
        r = 0;
        for (int k = 1; k <= n; ++k) {
            const int ck = numero(k);
            const auto* camp = RecordCampata(t, k);
            if (ck == r || ck < 1 || segno[t.CampataTratto[k]] || !camp)
                continue;
            r = ck;
            const bool totali = camp->Mater == MatCA && pref.NumTotaleStaffe;
            int tot = totali ? t.StaffeTratto[k] : 0;
            std::vector<std::string> campate, materiali;
            for (int l = k + 1; l <= n; ++l) {
                if (t.CampataTratto[l] == t.CampataTratto[k] || segno[t.CampataTratto[l]] != r)
                    continue;
                if (totali)
                    tot += t.StaffeTratto[l];
                std::string testo = Etichetta(t, l);
                while (l < n && t.CampataTratto[l + 1] == t.CampataTratto[l]) {
                    if (totali)
                        tot += t.StaffeTratto[l + 1];
                    ++l;
                }
                campate.push_back(testo + "-" + Etichetta(t, l + 1));
            }
            if (camp->Forma == u'Z')
                materiali.push_back("PREM");
            const auto& tipo = Modello.EditorTipologie.Tipologia(camp->Tipologia);
            std::string d;
            if (camp->Mater == MatCA) {
                DescrizioneCalcestruzzo(Modello, tipo.NumMateriale, d);
                materiali.push_back("Cls =" + d);
                const int piano = std::clamp<int>(t.TravataCorrente.Piano, 0, 51);
                const int lon = PreferenzeVerifiche().Piano[piano].b[prefs::piano::Tra_CA_Lon_Mat];
                const int sta = PreferenzeVerifiche().Piano[piano].b[prefs::piano::Tra_CA_Sta_Mat];
                DescrizioneAcciaioArmatura(Modello, lon, d);
                if (lon == sta)
                    materiali.push_back("Acciaio =" + d);
                else {
                    materiali.push_back("Longit =" + d);
                    DescrizioneAcciaioArmatura(Modello, sta, d);
                    materiali.push_back("Staffe =" + d);
                }
            }
            DisegnaSezioneCampata(t, ctx, c, Modello, *camp, k, 1, X, Y, t.QuotaSommitaProspetto, lowest, Wc,
                                  campate, materiali, tot);
        }
    }
    // The section code of every span over the elevation.
    if (pref.VisCodiceSezione && !t.ModoEditor) {
        int r = 0;
        for (int i = 1; i <= n; ++i) {
            const auto& e = CampataTravata(t, t.CampataTratto[i]);
            const auto* camp = RecordCampata(t, i);
            if (e.Campata == r || e.Campata < 1 || !camp)
                continue;
            r = e.Campata;
            float y = (t.PuntoAppoggio[i].Y + t.PuntoAppoggio[i + 1].Y) / 2 + 10 + t.AltezzaRipreseVerticali;
            if (e.ParSup.Num > 0)
                y += 10;
            const float x = (t.PuntoAppoggio[i].X + t.PuntoAppoggio[i + 1].X) / 2;
            std::string forma = camp->Forma == u'Z' ? "PREM" : std::string(1, static_cast<char>(camp->Forma));
            if (camp->Forma != u'M')
                forma += " " + std::to_string(ArrotondaPari(e.bt)) + "x" + std::to_string(ArrotondaPari(e.ht));
            else
                forma = Modello.EditorTipologie.Tipologia(camp->Tipologia).Nome;
            std::string codice = "T" + std::to_string(e.Campata) + " (" + forma + ")";
            if (pref.NumTotaleStaffe)
                codice += " Staffe Tot " + std::to_string(t.StaffeTratto[i]);
            ScriviTestoDxf(ctx, c, x, y, codice, "CC", 10, -AscissaFerroCampataTravata(t, i), liv, true);
        }
    }
}

} // namespace drawings

// The elevation of a beam line, in the order it is built: the bars of the
// line (the user's edited ones, else those the checks ask for), the band
// above and below it, the layers, title and support labels, the outline,
// columns and walls with their break lines, the support dimensions, the
// stirrups by zone, the bars in place and in their lanes below, the axes,
// the wall names and starter bars, the section list and codes.
#include <algorithm>
#include <array>
#include <cmath>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checks/bars/UFerriPosatiTravate.h"
#include "checks/bars/UFerriTravata.h"
#include "drawings/travate/UFerriTelaioModificati.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"

namespace drawings {

using namespace checkdata;

namespace {

// The drawing's extents in centimetres.
bool Limiti(const TControlloDxf& c, double& x1, double& y1, double& x2, double& y2)
{
    x1 = y1 = x2 = y2 = 0;
    if (auto d = c.Gr()) {
        d->Regen();
        if (!d->FindLimits(x1, y1, x2, y2))
            return false;
        x2 = d->ConvInCMps(x2);
        y2 = d->ConvInCMps(y2);
        y1 = d->ConvInCMps(y1);
        return true;
    }
    if (auto d = c.Vd()) {
        d->Regen();
        return d->FindLimits(x1, y1, x2, y2);
    }
    return false;
}


// The group of a bar kind (0..7, the drawing order); a kind outside the
// twelve is a range error rather than a bar on a layer of its own.
int GruppoFerro(uint8_t tipo)
{
    switch (tipo) {
    case TF_DirittoSup: return 0;
    case TF_DirittoAlaSup: return 1;
    case TF_MonconeSupSx:
    case TF_MonconeSupDx: return 2;
    case TF_Sagomato:
    case TF_Mollettone: return 3;
    case TF_FerroDiPareteAnima_Inf:
    case TF_FerroDiPareteAnima_Sup: return 4;
    case TF_MonconeInfSx:
    case TF_MonconeInfDx: return 5;
    case TF_DirittoAlaInf: return 6;
    case TF_DirittoInf: return 7;
    default: break;
    }
    throw vantor::ERangeError("tipo di ferro " + std::to_string(tipo) + " fuori da 0.." +
                              std::to_string(static_cast<int>(TF_Mollettone)));
}

struct TGruppoFerri {
    TGestDatLayer InPosto, Esploso;
    const char* Didascalia;
};

const TGruppoFerri kGruppi[8] = {
    {GDL_LIV_TRA_DIRITTIS_IMP, GDL_LIV_TRA_DIRITTIS_ESP, "Arm. estradosso"},
    {GDL_LIV_TRA_DIRITTIS_IMP, GDL_LIV_TRA_DIRITTIS_ESP, "Arm. ala estradosso"},
    {GDL_LIV_TRA_MONCONI_IMP, GDL_LIV_TRA_MONCONI_ESP, "Arm. monconi estradosso"},
    {GDL_LIV_TRA_SAGOMATI_IMP, GDL_LIV_TRA_SAGOMATI_ESP, "Arm. sagomati"},
    {GDL_LIV_TRA_FERPAR_IMP, GDL_LIV_TRA_FERPAR_ESP, "Arm. parete"},
    {GDL_LIV_TRA_MONCONI_IMP, GDL_LIV_TRA_MONCONI_ESP, "Arm. monconi intradosso"},
    {GDL_LIV_TRA_DIRITTII_IMP, GDL_LIV_TRA_DIRITTII_ESP, "Arm. ala intradosso"},
    {GDL_LIV_TRA_DIRITTII_IMP, GDL_LIV_TRA_DIRITTII_ESP, "Arm. intradosso"},
};

} // namespace

void DisegnaGruppiFerriTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                               TArrayFerroTravata& Ferri, float banda, bool ModoEditor)
{
    // Every kind is checked before anything is drawn, and a bar that is
    // not a line (fewer than two vertices) is left out with a note: it
    // would be a point labelled "L=0".
    std::vector<int> gruppo(Ferri.size(), -1);
    for (std::size_t b = 0; b < Ferri.size(); ++b) {
        auto& f = Ferri[b];
        if (f.Nv == 0)
            continue;
        gruppo[b] = GruppoFerro(f.TipoFerro);
        if (f.Nv > TFerroTravata::MaxVertici)
            throw vantor::ERangeError("ferro " + std::to_string(b + 1) + ": " + std::to_string(f.Nv) +
                                      " vertici, al massimo " + std::to_string(TFerroTravata::MaxVertici));
        if (f.Nv < 2) {
            t.Note.push_back("Ferro " + std::to_string(b + 1) + " (" + std::to_string(f.Num) + "\xC3\xB8" +
                             std::to_string(f.fi) + ") con un solo vertice: non disegnato");
            gruppo[b] = -1;
        }
    }
    std::array<TPointS, 21> P{};
    auto carica = [&](const TFerroTravata& f) {
        for (int j = 1; j <= f.Nv; ++j) {
            const auto& v = f.Vertici[static_cast<std::size_t>(j)];
            P[static_cast<std::size_t>(j - 1)] = {v.x, v.y};
        }
    };
    auto ancoraggi = [&](const TFerroTravata& f) {
        if (ModoEditor)
            DisegnaAncoraggiFerro(c, f.TipoFerro, f.Nv, P.data(), f.AleIni, f.AleFin, f.AncIni + f.AncAggIni,
                                  f.AncFin + f.AncAggFin, NomeLivelloDisegno(GDL_LIV_AMMORS));
    };
    const std::string quote = NomeLivelloDisegno(GDL_LIV_FERRIQ);
    for (int g = 0; g < 8; ++g) {
        const auto& gr = kGruppi[g];
        const std::string inPosto = NomeLivelloDisegno(gr.InPosto), esploso = NomeLivelloDisegno(gr.Esploso);
        bool primo = true;
        auto esplodi = [&](TFerroTravata& f) {
            carica(f);
            const float riga = AssegnaRigaDisposizioneFerro(ctx, f.Nv, P, 0);
            f.SfasaYcm = banda + riga + CentroVerticaleFerri(t, f.Nv, P.data());
            TraslaPuntiDxf(f.Nv, P, 0, -f.SfasaYcm);
            ScriviPoliDxf(c, P, f.Nv, 0, 0, esploso, 0, 100);
            float sf = 2;
            if (f.TipoFerro == TF_MonconeSupDx || f.TipoFerro == TF_MonconeInfDx)
                sf = 1;
            else if (f.TipoFerro == TF_Sagomato || f.TipoFerro == TF_Mollettone)
                sf = 3;
            QuotaSagomaFerroDxf(ctx, c, P, f.Nv, sf, static_cast<float>(f.Num), f.fi, 0, 0, quote,
                                AltezzaMarcaFerroDxf(ctx, 10), true, 0, 0, 1, 0, "", 0);
            DisegnaRigaPosizioneFerri(t, ctx, c, gr.Didascalia, primo, banda, riga);
        };
        if (g == 4) {
            // The web bars: all in place first; then the two faces of a web
            // (same diameter and vertex count, every vertex within 50 in x)
            // merged into one exploded bar with the summed count.
            for (std::size_t b = 0; b < Ferri.size(); ++b)
                if (gruppo[b] == g) {
                    carica(Ferri[b]);
                    ScriviPoliDxf(c, P, Ferri[b].Nv, 0, 0, inPosto, 0, 100);
                    ancoraggi(Ferri[b]);
                }
            for (std::size_t b = 0; b < Ferri.size(); ++b) {
                if (gruppo[b] != g || Ferri[b].Nv == 0)
                    continue;
                auto& fi = Ferri[b];
                for (std::size_t k = b + 1; k < Ferri.size(); ++k) {
                    auto& fj = Ferri[k];
                    if (gruppo[k] != g || fj.Nv != fi.Nv || fj.fi != fi.fi)
                        continue;
                    bool gemello = true;
                    for (int v = 1; v <= fi.Nv && gemello; ++v)
                        gemello = std::fabs(fi.Vertici[static_cast<std::size_t>(v)].x -
                                            fj.Vertici[static_cast<std::size_t>(v)].x) <= 50;
                    if (gemello) {
                        fi.Num += fj.Num;
                        fj.Nv = 0;
                    }
                }
                esplodi(fi);
            }
        } else {
            for (std::size_t b = 0; b < Ferri.size(); ++b) {
                if (gruppo[b] != g)
                    continue;
                auto& f = Ferri[b];
                carica(f);
                ScriviPoliDxf(c, P, f.Nv, 0, 0, inPosto, 0, 100);
                esplodi(f);
                ancoraggi(f);
            }
        }
        ChiudiRigheDisposizioneFerri(ctx);
    }
}

void DisegnaProspettoTravata(TDatiTravata& t, TContestoDisegno& ctx, const TControlloDxf& c,
                             const nubrel::TInputMovra& Modello, int IndiceTravata, bool ModoEditor,
                             TArrayFerroTravata& Ferri, bool Zoom, const TArrayFerriTelai* FerriModificati)
{
    const int n = t.NumTratti;
    auto& pref = *ctx.Pref;
    // 1-2. The bars: edited, else built from the checks (mm from the first
    // support and its level).
    t.ModoEditor = ModoEditor;
    t.Note.clear();
    t.SezioniTagliate = 0;
    ctx.CopriferroCorrente = t.TravataCorrente.Cop;
    if (Ferri.empty())
        ConvertiFerriTelaioInFerriTravata(FerriModificati ? *FerriModificati : FerriTelaiModificati(), IndiceTravata,
                                          ModoEditor, Ferri);
    bool costruiti = false;
    if (Ferri.empty()) {
        // The line's bar record, the one the schedule and the bills read.
        auto rec = checks::FerriPosatiTravata(Modello, IndiceTravata);
        const std::string errore = checks::ErroreFerriPosatiTravata(rec, IndiceTravata, t.TravataCorrente.Piano,
                                                                    t.TravataCorrente.NumTel);
        // A checked line whose bars cannot be laid is no sheet to build from.
        if (!errore.empty() && !ModoEditor)
            throw vantor::EMovra(errore);
        if (!errore.empty())
            t.Note.push_back(errore);
        Ferri = std::move(rec.Ferri);
        costruiti = true;
        if (ModoEditor)
            for (auto& f : Ferri)
                if (f.Nv > 0)
                    InserisciPuntiAncoraggioFerro(f);
    }

    // 3-5. The band of the exploded bars and the lane height.
    float Hmax = 0, Hsez = 0;
    for (int i = 1; i <= n; ++i) {
        for (float h : t.AltezzeTratto[i])
            Hmax = std::max(Hmax, h);
        if (t.FormaTratto[i] != 'P')
            Hsez = std::max(Hsez, t.AltezzeTratto[i][0]);
    }
    auto& righe = ctx.RigheDisposizioneFerri;
    float hRiga = 0;
    for (const auto& f : Ferri) {
        if (f.Nv == 0)
            continue;
        if (f.TipoFerro == TF_Sagomato) {
            hRiga = std::max(hRiga, Hsez);
            continue;
        }
        for (int j = 1; j < f.Nv; ++j) {
            const auto& a = f.Vertici[static_cast<std::size_t>(j)];
            const auto& b = f.Vertici[static_cast<std::size_t>(j + 1)];
            if (std::fabs(a.x - b.x) < 10)
                hRiga = std::max(hRiga, std::fabs(a.y - b.y) / 10);
        }
    }
    // A bar's texts stand a text height and a half off it: the lane grows
    // by as much as the marks do, so that a leg's length in one lane and a
    // foot's in the next keep apart at any scale.
    hRiga = std::max(50.0f, hRiga + 10 + 2 * (AltezzaMarcaFerroDxf(ctx, 10) - 10));
    if (pref.VisRighePosizioniFerri)
        hRiga += 30;

    // 6-7. The top of the band and the base of the columns.
    t.TravataOrizzontale = true;
    float Top = 0;
    const float fatt = std::max(0.1f, pref.FattIngrSezTelai);
    for (int i = 1; i <= n; ++i) {
        const float m = std::max(t.QuotaAppoggio[i], t.QuotaAppoggio[i + 1]);
        const float g = t.Dimpsu[i] > 0 ? 50.0f : 0.0f;
        Top = std::max(Top, t.FormaTratto[i] == 'P' ? m + g : m + std::max(t.AltezzeTratto[i][0] * fatt, g));
        if (t.QuotaAppoggio[i] != t.QuotaAppoggio[i + 1])
            t.TravataOrizzontale = false;
    }
    if (ModoEditor)
        Top += 300;
    t.QuotaSommitaProspetto = Top;
    float Ybase = 0;
    QuotaBaseProspettoTravata(t, Ybase);

    // 8. A new drawing and its layers.
    NuovoDisegnoDxf(ctx, c);
    righe.AltezzaNuovaRigaFerri = hRiga;
    std::vector<int> livelli = {GDL_LIV_TITOLI, GDL_LIV_CONTORNI, GDL_liv_FiliFissi, GDL_LIV_ASSI,
                                GDL_LIV_QUOTE,  GDL_LIV_STAFFE,   GDL_LIV_STAFFEQ,   GDL_LIV_SEZIONI,
                                GDL_LIV_FERRIQ, GDL_LIV_TESTI};
    if (pref.VisRighePosizioniFerri)
        livelli.push_back(GDL_LIV_SEPARA_FERRI);
    livelli.push_back(GDL_LIV_FERRIPIL);
    for (int l = GDL_LIV_TRA_DIRITTIS_ESP; l <= GDL_LIV_TRA_FERPAR_IMP; ++l)
        livelli.push_back(l);
    if (ModoEditor)
        livelli.push_back(GDL_LIV_AMMORS);
    livelli.push_back(GDL_LIV_PAR_VERT_IMP);
    for (int l : livelli)
        AggiungiLivelloTabellaDxf(ctx, c, l);

    // 9-10. Title, support labels, faces.
    if (!ModoEditor)
        ScriviTitoloTravata(t, ctx, c, Modello, IndiceTravata, Top + 90);
    ScriviNumeriQuoteAppoggiTravata(t, ctx, c, Top + 60);
    CalcolaFaccePilastriInferiori(t, Ybase);
    CalcolaFaccePilastriSuperiori(t, Ybase);
    CalcolaLineeAliTravata(t);

    // 11. The concrete outline of every piece.
    for (int i = 1; i <= n; ++i) {
        const int s = t.CampataTratto[i];
        const uint8_t mater = CampataTravata(t, s).Campata > 0 ? t.Campate.at(static_cast<std::size_t>(s - 1)).Mater
                                                               : static_cast<uint8_t>(MatCA);
        DisegnaContornoTrattoTravata(t, c, i, mater);
    }

    // 12. The columns at the supports.
    for (int i = 1; i <= n + 1; ++i) {
        auto& sx = t.FacciaPilInfSx[i];
        auto& dx = t.FacciaPilInfDx[i];
        if (t.Dimpin[i] != 0) {
            const float y = std::min(sx.D.Y, dx.D.Y) - 50;
            sx.s.Y = dx.s.Y = y;
        } else if (i > 1 && i < n + 1) {
            // Without a column below the faces turn to the line from the
            // foot of the face above to the soffit.
            const TPointS a = t.FacciaPilSupDx[i].s, b = dx.D;
            const float dxv = b.X - a.X, dyv = b.Y - a.Y, L = std::hypot(dxv, dyv);
            if (L > 0)
                for (retta* f : {&sx, &dx}) {
                    const float l = std::hypot(f->D.X - f->s.X, f->D.Y - f->s.Y);
                    f->s = {f->D.X - dxv / L * l, f->D.Y - dyv / L * l};
                }
        }
        DisegnaAppoggioTravata(t, c, i);
        DisegnaPilastroSuperioreAppoggio(t, c, i);
    }

    // 13. Break lines, support dimensions, bar lines, stirrups.
    DisegnaInterruzioniPilastri(t, c);
    QuoteAppoggiTravata(t, ctx, c, Top + 15);
    // The columns' bars at the depth of the line's own, inside its stirrups.
    CalcolaLineeFerriPilastriInferiori(t, AsseFerriLinea(t));
    CalcolaLineeFerriPilastriSuperiori(t, AsseFerriLinea(t));
    TagliaLineaFerriSupAgliAssi(t);
    ProlungaFerriPilastriAllaLineaFerriSup(t);
    DisegnaStaffeTravata(t, ctx, c);

    // 14-15. The first lane under the elevation.
    righe.OffsetPrimaRigaFerri = 30;
    float parete = 0;
    for (int i = 1; i <= n + 1; ++i) {
        if (t.Dimpin[i] > 0) {
            righe.OffsetPrimaRigaFerri = 50;
            break;
        }
        if (i <= n && t.AltezzeTratto[i][0] > 0 && t.AltezzeTratto[i][1] > 0 && t.AltezzeTratto[i][2] > 0) {
            const auto& e = CampataTravata(t, t.CampataTratto[i]);
            try {
                // The wall's height in the model stands for its depth under the beam.
                parete = std::max(parete, Modello.Muri.getMuro(e.ParInf.Num, e.ParInf.Pia).Altezza);
            } catch (const vantor::EMovra&) {
            }
        }
    }
    righe.OffsetPrimaRigaFerri += 70;
    if (parete > 0)
        righe.OffsetPrimaRigaFerri += std::max(parete, 30.0f);
    AzzeraRigheDisposizioneFerri(ctx);
    righe.AltezzaNuovaRigaFerri = hRiga;

    // 16. Built bars in drawing units, running left to right.
    if (costruiti)
        for (auto& f : Ferri) {
            f.AncIni /= 10;
            f.AncFin /= 10;
            f.AncAggIni /= 10;
            f.AncAggFin /= 10;
            for (int j = 1; j <= f.Nv; ++j) {
                auto& v = f.Vertici[static_cast<std::size_t>(j)];
                v.x /= 10;
                v.y = v.y / 10 + t.QuotaAppoggio[1];
            }
            if (f.Nv > 1 && f.Vertici[1].x > f.Vertici[f.Nv].x) {
                std::reverse(f.Vertici.begin() + 1, f.Vertici.begin() + 1 + f.Nv);
                std::swap(f.AleIni, f.AleFin);
                std::swap(f.AncIni, f.AncFin);
                std::swap(f.AncAggIni, f.AncAggFin);
            }
        }

    // 17. The bars, group by group: in place, then shifted into a free lane
    // below with their piece lengths and label.
    DisegnaGruppiFerriTravata(t, ctx, c, Ferri, Hmax + 10, ModoEditor);

    // 18-19. The span chains and the note under the bars, the bottom of
    // the drawing, the axes down to it, the walls.
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Limiti(c, x1, y1, x2, y2);
    float fondo = static_cast<float>(y1);
    if (!ModoEditor) {
        fondo = QuoteCampateTravata(t, ctx, c, fondo);
        t.FondoDisegno = fondo;
        fondo = ScriviNotaTravata(RigheNotaTravata(t, Modello, Ferri), ctx, c, 0, fondo - 20);
    } else
        t.FondoDisegno = fondo;
    DisegnaAssiAppoggiTravata(t, ctx, c, t.FondoDisegno,
                              ModoEditor ? t.FondoDisegno - 20 : FineAssiSopraNotaTravata(ctx, t.FondoDisegno));
    if (!ModoEditor) {
        ScriviNomiPareti(t, ctx, c, Modello);
        DisegnaRipreseVerticaliPareti(t, ctx, c, Modello);
    }
    // 20. The section list right of the elevation, the codes over the spans,
    // the sections above the spans.
    DisegnaSezioniTravata(t, ctx, c, Modello, static_cast<float>(x2), t.FondoDisegno);
    DisegnaSezioniInCampata(t, ctx, c, Modello);

    // 21-22. The view and, in a sheet run, the drawing limits.
    if (Zoom) {
        if (auto d = c.Gr()) {
            d->Regen();
            d->ZoomExtents();
        }
        if (auto d = c.Vd()) {
            d->Regen();
            d->ZoomExtents();
        }
    }
    if (ctx.GenerazioneTavoleInCorso && Limiti(c, x1, y1, x2, y2)) {
        if (auto d = c.Gr())
            d->SetLimits(x1 / 10 - 30, y1 / 10 - 10, x2 / 10 + 10, y2 / 10 + 30);
        if (auto d = c.Vd())
            d->SetLimits(x1 / 10 - 30, y1 / 10 - 10, x2 / 10 + 10, y2 / 10 + 30);
    }
}

} // namespace drawings

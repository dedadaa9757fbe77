#include "drawings/UGraficizzazioneEntita.h"

#include <cmath>
#include <numbers>

#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Matematica.h"

namespace drawings {

namespace {

int Lato(const retta& Rt, const TPointS& pt, float toll)
{
    const float x1 = Rt.s.X, y1 = Rt.s.Y, x2 = Rt.D.X, y2 = Rt.D.Y;
    if (x2 == x1) {
        const float d = x1 - pt.X;
        return d > toll ? -1 : d < -toll ? 1 : 0;
    }
    // Each step rounded to single precision, as the drawings computed it.
    const float pendenza = (y2 - y1) / (x2 - x1);
    const float scarto = pt.X - x1;
    const float prodotto = pendenza * scarto;
    const float y = y1 + prodotto;
    const float d = y - pt.Y;
    return d > toll ? -1 : d < -toll ? 1 : 0;
}

} // namespace

void TGraficizzazioneEntita::Addlinea(float xx1, float yy1, float xx2, float yy2, const std::string& liv)
{
    ScriviLineaDxf(c_, xx1, yy1, xx2, yy2, liv);
}

void TGraficizzazioneEntita::AddlineaT(float xx1, float yy1, float xx2, float yy2, float Rad, const std::string& liv)
{
    ScriviLineaTDxf(c_, xx1, yy1, xx2, yy2, Rad, liv);
}

void TGraficizzazioneEntita::AddPoly(std::span<const TPointS> pA, int Np, int FlagChiusa, float Rad,
                                     const std::string& liv, int Hatch, double scalaHatch)
{
    ScriviPoliDxf(c_, pA, Np, FlagChiusa, Rad, liv, Hatch, scalaHatch);
}

void TGraficizzazioneEntita::AddCerchio(float xx, float yy, float Rag, float Rad, const std::string& liv)
{
    ScriviCerchioDxf(c_, xx, yy, Rag, Rad, liv);
}

void TGraficizzazioneEntita::AddBox(float xi, float yi, float xf, float yf, const std::string& liv)
{
    ScriviRettangoloDxf(c_, xi, yi, xf, yf, liv);
}

void TGraficizzazioneEntita::AddTesto(float x, float y, const std::string& Sw, const std::string& Tip, float NIngX,
                                      float NIngY, float JRot, const std::string& liv)
{
    ScriviTestoSempliceDxf(c_, x, y, Sw, Tip, NIngX, NIngY, JRot, liv);
}

void TGraficizzazioneEntita::DisTesto(float xx1, float yy1, const std::string& St, const std::string& Tip, float NIngx,
                                      float rot, const std::string& liv, bool FlagInvAng)
{
    ScriviTestoDxf(*ctx_, c_, xx1, yy1, St, Tip, NIngx, static_cast<float>(rot * std::numbers::pi / 180.0), liv,
                   FlagInvAng);
}

void TGraficizzazioneEntita::QUOTAF(std::span<const TPointS> Pta, int Np, float Sf, float qu, float dia, float qu2,
                                    float dia2, const std::string& liv, float hC, bool FlagCercaAstaPiuLunga,
                                    int NFerOgni, float LungMinCons, int MoltLung, int NumLatoTestoLung,
                                    const std::string& TestoLung, int NumIdFerro)
{
    QuotaSagomaFerroDxf(*ctx_, c_, Pta, Np, Sf, qu, dia, qu2, dia2, liv, hC, FlagCercaAstaPiuLunga, NFerOgni,
                        LungMinCons, MoltLung, NumLatoTestoLung, TestoLung, NumIdFerro);
}

float TGraficizzazioneEntita::QuotaFE(std::span<const TPointS> Pta, int Np, const std::string& liv, float scala)
{
    return QuotaSegmentiFerroDxf(*ctx_, c_, Pta, Np, liv, scala);
}

float TGraficizzazioneEntita::QuotaStaffa(char Forma, std::span<const TPointS> Pta, int Np, const std::string& liv,
                                          float Scala, float Staffe_Dia)
{
    return QuotaStaffaDxf(*ctx_, c_, Forma, Pta, Np, liv, Scala, Staffe_Dia);
}

void TGraficizzazioneEntita::OffXYM(int Jnp, std::span<TPointS> pA, float XOFF, float YOFF)
{
    TraslaPuntiDxf(Jnp, pA, XOFF, YOFF);
}

void TGraficizzazioneEntita::Inters1(const retta& retta1, const retta& retta2, TPointS& Pte, int& JInterno)
{
    IntersezioneRetteDxf(retta1, retta2, Pte, JInterno);
}

void TGraficizzazioneEntita::Angolo(const TPointS& pA, const TPointS& PB, float& angle) { AngoloSegmento(pA, PB, angle); }

void TGraficizzazioneEntita::TRATT(const TPointS& pA, const TPointS& PB) { TracciaLineaInterruzioneDxf(c_, pA, PB, "0"); }

void TGraficizzazioneEntita::AddLayer(const std::string& Nome, int colore, const std::string&, float Spessore)
{
    AggiungiLivelloDxf(c_, Nome, colore, Spessore);
}

void TGraficizzazioneEntita::AddLayer(const checkdata::TGDL_DatiLiv& layer) { AggiungiLivelloDatiDxf(c_, layer); }

void TGraficizzazioneEntita::AddLayer(const checkdata::TPreferenzeGraficizzazioneLivDat& layer)
{
    AggiungiLivelloPreferenzeDxf(c_, layer);
}

void TGraficizzazioneEntita::ClsVid() { NuovoDisegnoDxf(*ctx_, c_); }

void TGraficizzazioneEntita::CalcolaAumentoPercentuale(float& valore) { ScalaAltezzaTesto(*ctx_, valore); }

void TGraficizzazioneEntita::Rigenera_e_Zooma(bool EsportaSeNecessario)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (auto d = c_.Gr()) {
        d->Regen();
        d->ZoomExtents();
        if (EsportaSeNecessario && ctx_->GenerazioneTavoleInCorso) {
            d->FindLimits(x1, y1, x2, y2);
            d->SetLimits(x1 / 10, y1 / 10, x2 / 10, y2 / 10);
        }
    }
    if (auto d = c_.Vd()) {
        d->Regen();
        d->ZoomExtents();
        if (EsportaSeNecessario && ctx_->GenerazioneTavoleInCorso) {
            d->FindLimits(x1, y1, x2, y2);
            d->SetLimits(x1 / 10, y1 / 10, x2 / 10, y2 / 10);
        }
    }
    if (EsportaSeNecessario && ctx_->GenerazioneTavoleInCorso && c_.Presente() && EsportaDxf) EsportaDxf();
}

int TGraficizzazioneEntita::CtrlAng(const retta& Rt, const TPointS& pt) { return Lato(Rt, pt, 0.1f); }

int TGraficizzazioneEntita::CtrlAngPrec(const retta& Rt, const TPointS& pt) { return Lato(Rt, pt, 0.01f); }

bool TGraficizzazioneEntita::PappRetta(const retta& Rt, const TPointS& pt, float toll)
{
    return vantor::Matematica::Distanza(Rt.s, pt) + vantor::Matematica::Distanza(Rt.D, pt) - vantor::Matematica::Distanza(Rt.s, Rt.D) <= toll;
}

void TGraficizzazioneEntita::OFFXY(TPointS& pA, float XOFF, float YOFF)
{
    pA.X += XOFF;
    pA.Y += YOFF;
}

void TGraficizzazioneEntita::Dbox(const TPointS& pti, const TPointS& ptf, const std::string& liv)
{
    Dbox(pti.X, pti.Y, ptf.X, ptf.Y, liv);
}

void TGraficizzazioneEntita::Dbox(float ptix, float ptiy, float ptfx, float ptfy, const std::string& liv)
{
    Addlinea(ptix, ptiy, ptix, ptfy, liv);
    Addlinea(ptix, ptfy, ptfx, ptfy, liv);
    Addlinea(ptfx, ptfy, ptfx, ptiy, liv);
    Addlinea(ptfx, ptiy, ptix, ptiy, liv);
}

} // namespace drawings

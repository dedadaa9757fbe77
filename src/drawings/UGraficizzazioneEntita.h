#pragma once
// The drawing window's entity methods and geometric helpers, without the
// window: each forwards to the entity writer with the window's control and
// drawing context, so that the wall and plinth drawings, the title block,
// the rebar schedule and the column table draw through the object they
// receive. The window (drawings/ui) is one of these.
#include <functional>
#include <span>
#include <string>

#include "drawings/UGraficizzazioneVar.h"

namespace drawings {

class TGraficizzazioneEntita {
public:
    TGraficizzazioneEntita() = default;
    TGraficizzazioneEntita(TContestoDisegno& ctx, TControlloDxf controllo) : ctx_(&ctx), c_(controllo) {}
    TGraficizzazioneEntita(const TGraficizzazioneEntita&) = delete;
    TGraficizzazioneEntita& operator=(const TGraficizzazioneEntita&) = delete;
    virtual ~TGraficizzazioneEntita() = default;

    void ImpostaControllo(TContestoDisegno& ctx, TControlloDxf controllo)
    {
        ctx_ = &ctx;
        c_ = controllo;
    }
    const TControlloDxf& DXFInputGr1() const { return c_; }
    TContestoDisegno& Contesto() { return *ctx_; }

    // Called by Rigenera_e_Zooma to copy the drawing into the paged sheet
    // output, during a sheet run only.
    std::function<void()> EsportaDxf;

    void Addlinea(float xx1, float yy1, float xx2, float yy2, const std::string& liv);
    void AddlineaT(float xx1, float yy1, float xx2, float yy2, float Rad, const std::string& liv);
    void AddPoly(std::span<const TPointS> pA, int Np, int FlagChiusa, float Rad, const std::string& liv, int Hatch,
                 double scalaHatch);
    void AddCerchio(float xx, float yy, float Rag, float Rad, const std::string& liv);
    void AddBox(float xi, float yi, float xf, float yf, const std::string& liv);
    void AddTesto(float x, float y, const std::string& Sw, const std::string& Tip, float NIngX, float NIngY,
                  float JRot, const std::string& liv);
    // rot in degrees.
    void DisTesto(float xx1, float yy1, const std::string& St, const std::string& Tip, float NIngx, float rot,
                  const std::string& liv, bool FlagInvAng);
    void QUOTAF(std::span<const TPointS> Pta, int Np, float Sf, float qu, float dia, float qu2, float dia2,
                const std::string& liv, float hC, bool FlagCercaAstaPiuLunga, int NFerOgni, float LungMinCons,
                int MoltLung, int NumLatoTestoLung, const std::string& TestoLung, int NumIdFerro);
    float QuotaFE(std::span<const TPointS> Pta, int Np, const std::string& liv, float scala);
    float QuotaStaffa(char Forma, std::span<const TPointS> Pta, int Np, const std::string& liv, float Scala,
                      float Staffe_Dia);
    void OffXYM(int Jnp, std::span<TPointS> pA, float XOFF, float YOFF);
    void Inters1(const retta& retta1, const retta& retta2, TPointS& Pte, int& JInterno);
    void Angolo(const TPointS& pA, const TPointS& PB, float& angle);
    void TRATT(const TPointS& pA, const TPointS& PB);
    void AddLayer(const std::string& Nome, int colore, const std::string& Perso, float Spessore);
    void AddLayer(const checkdata::TGDL_DatiLiv& layer);
    void AddLayer(const checkdata::TPreferenzeGraficizzazioneLivDat& layer);
    void ClsVid();
    void CalcolaAumentoPercentuale(float& valore);
    void Rigenera_e_Zooma(bool EsportaSeNecessario);

    // Geometric helpers. CtrlAng: -1 when pt lies below the line through Rt
    // (by more than 0.1), 1 above, 0 on it; for a vertical line, -1 left of
    // it, 1 right, 0 on it. CtrlAngPrec the same within 0.01.
    static int CtrlAng(const retta& Rt, const TPointS& pt);
    static int CtrlAngPrec(const retta& Rt, const TPointS& pt);
    static bool PappRetta(const retta& Rt, const TPointS& pt, float toll);
    static void OFFXY(TPointS& pA, float XOFF, float YOFF);
    void Dbox(const TPointS& pti, const TPointS& ptf, const std::string& liv);
    void Dbox(float ptix, float ptiy, float ptfx, float ptfy, const std::string& liv);

private:
    TContestoDisegno propria_;
    TContestoDisegno* ctx_ = &propria_;
    TControlloDxf c_;
};

} // namespace drawings

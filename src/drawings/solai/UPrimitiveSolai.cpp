#include "drawings/solai/UPrimitiveSolai.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"

namespace drawings::solai {

vantor::TDXFReaderD* TPrimitiveSolai::Modello() const
{
    if (auto d = gr_) return d;
    if (auto d = vd_) return &d->Base();
    return nullptr;
}

int TPrimitiveSolai::Conta() const
{
    auto* m = Modello();
    return m ? m->Count() : 0;
}

void TPrimitiveSolai::InBlocco(const std::string& blocco, int prima)
{
    // Every entity the primitive wrote (a hatched polyline writes two).
    if (blocco.empty()) return;
    for (int n = Conta() - prima; n > 0; --n) {
        if (auto d = gr_) d->AddEntBlocco(blocco, prima + 1);
        else if (auto v = vd_) v->AddEntBlocco(blocco, prima + 1);
    }
}

void TPrimitiveSolai::LineaSolaioDxf(const std::string& blocco, const std::string& layer, float x1, float y1, float x2,
                            float y2)
{
    const int i = Conta();
    if (auto d = gr_) d->AddLinea(x1 * s_, y1 * s_, x2 * s_, y2 * s_, layer, 0.0f, -3.0f, -1);
    else if (auto v = vd_) v->AddLinea(x1 * s_, y1 * s_, x2 * s_, y2 * s_, layer, 0.0f, -1, 2, 1.0f);
    InBlocco(blocco, i);
}

void TPrimitiveSolai::LineaTSolaioDxf(const std::string& blocco, const std::string& layer, float x1, float y1, float x2,
                             float y2)
{
    const int i = Conta();
    if (auto d = gr_) d->AddLineaT(x1 * s_, y1 * s_, x2 * s_, y2 * s_, layer, 0.0f, -3.0f);
    else if (auto v = vd_) v->AddLineaT(x1 * s_, y1 * s_, x2 * s_, y2 * s_, layer, 0.0f, -1);
    InBlocco(blocco, i);
}

void TPrimitiveSolai::PoliSolaioDxf(const std::string& blocco, std::span<const vantor::TPointS> punti, bool chiusa,
                           const std::string& layer, int hatch, float larghezza)
{
    if (punti.size() < 2) return;
    // The caller's points stay as they are: the writer scales its own copy.
    std::vector<vantor::TPointS> p(punti.begin(), punti.end());
    for (auto& q : p) {
        q.X *= s_;
        q.Y *= s_;
    }
    const int n = static_cast<int>(p.size());
    const int i = Conta();
    if (auto d = gr_) d->AddPoly(n, p, chiusa ? 1 : 0, layer, hatch, larghezza, -3.0f, -1);
    else if (auto v = vd_) v->AddPoly(n, p, chiusa ? 1 : 0, layer, hatch, -3.0f, -1, 2, 1.0f, 100.0, larghezza);
    InBlocco(blocco, i);
}

void TPrimitiveSolai::CerchioSolaioDxf(const std::string& blocco, const std::string& layer, float x, float y, float r)
{
    const int i = Conta();
    if (auto d = gr_) d->AddCerchio(x * s_, y * s_, r * s_, layer, 0.0f, -3.0f, -1);
    else if (auto v = vd_) v->AddCerchio(x * s_, y * s_, r * s_, layer, 0, 0.0f, -1, 2, 1.0f, 100.0);
    InBlocco(blocco, i);
}

void TPrimitiveSolai::TestoSolaioDxf(const std::string& blocco, const std::string& testo, float f, float x, float y,
                            const std::string& allineamento, float h, float rotazione, const std::string& layer,
                            const std::string& stile)
{
    const int i = Conta();
    const float hh = h * f * s_, orario = 360.0f - rotazione;
    if (auto d = gr_) d->AddTesto(x * s_, y * s_, testo, allineamento, hh, 0.0f, orario, layer, 0.0f, -3.0f, -1, stile);
    else if (auto v = vd_) v->AddTesto(x * s_, y * s_, testo, allineamento, hh, orario, layer, -3.0f, -1, stile);
    InBlocco(blocco, i);
}

void TPrimitiveSolai::QuotaSolaioDxf(const std::string& blocco, float f, float x1, float y1, float x2, float y2, float h,
                            const std::string& layer, float offset, const std::string& testo, float r,
                            double lunghezza)
{
    auto* m = Modello();
    if (!m) return;
    const std::string t =
        testo.empty() ? std::to_string(std::lround(std::hypot(x2 - x1, y2 - y1))) : testo.substr(0, 255);
    const float hh = h == 0 ? static_cast<float>(3 * m->HeaderDim().altezzaTesto) : h * f;
    const float X1 = x1 * s_, Y1 = y1 * s_, X2 = x2 * s_, Y2 = y2 * s_;
    const int i = Conta();
    if (auto d = gr_)
        d->AddEntQuota(0, X1, Y1, X2, Y2, (X1 + X2) / 2, (Y1 + Y2) / 2, offset * f * s_, hh * s_, r * f * s_, 0.0f,
                           0, 0, 0, layer, t, 0.0f, -3.0f, -1);
    else if (auto v = vd_)
        v->AddEntQuota(std::string{}, X1, Y1, 0.0f, X2, Y2, 0.0f, offset * f * s_, hh * s_, layer, t, 0.0f, -1);
    auto& e = m->Disegno().entita;
    if (lunghezza != 1.0 && i < static_cast<int>(e.size()) && e[static_cast<std::size_t>(i)].tipo == vantor::DxfTipo::Quota)
        e[static_cast<std::size_t>(i)].fattoreLunghezza = lunghezza;
    InBlocco(blocco, i);
}

void TPrimitiveSolai::CreaBlocco(const std::string& nome, const std::string& layer)
{
    if (auto d = gr_) d->CreaBlocco(nome, 0, 0, layer);
    else if (auto v = vd_) v->CreaBlocco(nome, 0, 0, layer);
}

void TPrimitiveSolai::InserisciBlocco(const std::string& nome, float x, float y, const std::string& layer)
{
    if (auto d = gr_) d->AddBlocco(nome, x * s_, y * s_, 1.0f, 1.0f, 0.0f, layer);
    else if (auto v = vd_) v->AddBlocco(nome, x * s_, y * s_, 1.0f, 1.0f, 0.0f, layer);
}

void TPrimitiveSolai::InserisciBlocco(const std::string& nome, float x, float y, const std::string& layer,
                                      double angolo, int numero)
{
    InserisciBlocco(nome, x, y, layer);
    auto* m = Modello();
    if (!m || m->Count() == 0) return;
    auto& e = m->Entity(m->Count());
    char a[40];
    std::snprintf(a, sizeof a, "%.6f", angolo);
    e.appDatiEstesi = "MOVRA";
    const bool corto = numero >= -32768 && numero <= 32767;
    e.datiEstesi = {{1000, "AngoloSolaio"}, {1040, a}, {1000, "NumeroSolaio"}, {corto ? 1070 : 1071, std::to_string(numero)}};
}

std::string TPrimitiveSolai::NomeBloccoLibero(const std::string& base) const
{
    auto* m = Modello();
    if (!m || !m->GetItemS(base)) return base;
    for (int k = 1;; ++k)
        if (!m->GetItemS(base + "_" + std::to_string(k))) return base + "_" + std::to_string(k);
}

std::string Intero(double v) { return std::to_string(std::lround(v)); }

} // namespace drawings::solai

#include "drawings/UFasePlinti.h"

#include <cmath>
#include <numbers>

#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/fondazioni/UDisegnoPali.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"

namespace drawings {

namespace {

const nubrel::TInputMovra* gModello = nullptr;

// The plinth of the chosen record onto the window's drawing.
void DisegnaPlinto(TRichiestaDisegno& r)
{
    if (!r.Disegno) return;
    auto& dis = *r.Disegno;
    fondazioni::TMaterialiPlinto m;
    if (gModello) m = fondazioni::MaterialiPlintoDaModello(*gModello, std::span<const uint8_t>(r.Plinto));
    TDestinazioneControlloDxf dest(dis.Contesto(), dis.DXFInputGr1());
    fondazioni::TModExpDxfReader ModExpDxfReader;
    ModExpDxfReader.ApriFile(dest);
    fondazioni::TLunghezzeFerriPlinto l{};
    fondazioni::DisegnaPlintoCaricato(ModExpDxfReader, r.Plinto, r.Chiave, m, l);
    ModExpDxfReader.ChiudiFile();
    dis.Rigenera_e_Zooma(true);
}

// The pile of the chosen record onto the window's drawing.
void DisegnaPaloPlinto(TRichiestaDisegno& r)
{
    if (!r.Disegno) return;
    auto& dis = *r.Disegno;
    const nubrel::TInputMovra* m = r.Modello ? r.Modello : gModello;
    fondazioni::TTipoPaloDisegno tipo;
    if (m) tipo = fondazioni::TipoPaloDaModello(*m, fondazioni::TipologiaRecordPlinto(r.Plinto));
    TDestinazioneControlloDxf dest(dis.Contesto(), dis.DXFInputGr1());
    fondazioni::TModExpDxfReader ModExpDxfReader;
    ModExpDxfReader.ApriFile(dest);
    fondazioni::TLunghezzeFerriPlinto l{};
    fondazioni::DisegnaPaloPlintoCaricato(ModExpDxfReader, r.Plinto, r.Chiave, tipo, l);
    ModExpDxfReader.ChiudiFile();
    dis.Rigenera_e_Zooma(true);
}

} // namespace

void ImpostaModelloDisegnoPlinti(const nubrel::TInputMovra* modello) { gModello = modello; }

void RegistraFasePlinti()
{
    RegistraRoutineFase(Fase_Plinti, DisegnaPlinto);
    RegistraRoutineFase(Fase_Pali, DisegnaPaloPlinto);
}

int TDestinazioneControlloDxf::Conta() const
{
    if (auto d = c_.Gr()) return d->Count();
    if (auto d = c_.Vd()) return d->Base().Count();
    return 0;
}

void TDestinazioneControlloDxf::Colora(int da, int colore)
{
    if (colore < 0) return;
    vantor::TDXFReaderD* d = c_.Gr() ? c_.Gr() : c_.Vd() ? &c_.Vd()->Base() : nullptr;
    if (!d) return;
    for (int i = da + 1; i <= d->Count(); ++i) d->Entity(i).colore = colore;
}

void TDestinazioneControlloDxf::Layer(const std::string& nome, int colore, float peso)
{
    AggiungiLivelloDxf(c_, nome, colore, peso);
}

void TDestinazioneControlloDxf::StileQuota(const std::string& nome, float altezzaTesto, float freccia, float)
{
    const vantor::DxfStileQuota s{nome, altezzaTesto, freccia, "STANDARD"};
    if (auto d = c_.Gr()) d->Disegno().AggiungiStileQuota(s);
    if (auto d = c_.Vd()) {
        d->Disegno().AggiungiStileQuota(s);
        auto& v = d->Get_ActiveDocument().AggiungiStileQuota(nome);
        v.altezzaTesto = altezzaTesto;
        v.freccia = freccia;
    }
}

void TDestinazioneControlloDxf::Linea(float x1, float y1, float x2, float y2, const std::string& layer, int colore)
{
    const int n = Conta();
    ScriviLineaDxf(c_, x1, y1, x2, y2, layer);
    Colora(n, colore);
}

void TDestinazioneControlloDxf::LineaT(float x1, float y1, float x2, float y2, float scala, const std::string& layer,
                                       int colore)
{
    const int n = Conta();
    ScriviLineaTDxf(c_, x1, y1, x2, y2, scala, layer);
    Colora(n, colore);
}

void TDestinazioneControlloDxf::Poly(std::span<const TPointS> punti, bool chiusa, const std::string& layer, int colore)
{
    const int n = Conta();
    ScriviPoliDxf(c_, punti, static_cast<int>(punti.size()), chiusa ? 1 : 0, 0.0f, layer, 0, 100.0);
    Colora(n, colore);
}

void TDestinazioneControlloDxf::Cerchio(float x, float y, float raggio, const std::string& layer, int colore)
{
    const int n = Conta();
    ScriviCerchioDxf(c_, x, y, raggio, 0.0f, layer);
    Colora(n, colore);
}

void TDestinazioneControlloDxf::Testo(float x, float y, const std::string& testo, const std::string& allineamento,
                                      float altezza, float angolo, const std::string& layer, int colore)
{
    const int n = Conta();
    ScriviTestoDxf(ctx_, c_, x, y, testo, allineamento, altezza,
                   static_cast<float>(angolo * std::numbers::pi / 180.0), layer, false);
    Colora(n, colore);
}

void TDestinazioneControlloDxf::Quota(float x1, float y1, float x2, float y2, float offset, const std::string& testo,
                                      float altezzaTesto, const std::string& layer, int colore)
{
    const int n = Conta();
    // The vocabulary's dimensions stand left of P1 -> P2 for a positive offset.
    ScriviQuotaAllineataDxf(c_, layer, testo, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, -offset, altezzaTesto);
    Colora(n, colore);
}

void TDestinazioneControlloDxf::FattoreUltimaQuota(double f) { FattoreUltimaQuotaDxf(c_, f); }

} // namespace drawings

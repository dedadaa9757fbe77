#include "checks/generation/URecordTamponamento.h"

#include <algorithm>
#include <cstring>

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

namespace checks {

namespace {

template <class T>
T LeggiCampoTamp(const std::vector<uint8_t>& rec, std::size_t off)
{
    if (off + sizeof(T) > rec.size())
        vantor::LanciaRangeError(static_cast<long long>(off), 0, static_cast<long long>(rec.size()) - 1);
    T v;
    std::memcpy(&v, rec.data() + off, sizeof(T));
    return v;
}

template <class T>
void ScriviCampoTamp(std::vector<uint8_t>& rec, std::size_t off, T v)
{
    if (off + sizeof(T) > rec.size())
        vantor::LanciaRangeError(static_cast<long long>(off), 0, static_cast<long long>(rec.size()) - 1);
    std::memcpy(rec.data() + off, &v, sizeof(T));
}

bool LeggiBoolTamp(const std::vector<uint8_t>& rec, std::size_t off) { return LeggiCampoTamp<uint8_t>(rec, off) != 0; }

// One piece result in its 320-byte slot (fields at their aligned offsets).
template <class F>
void MappaRisultatoTamp(TRifPanCalcXMovra& r, F&& f)
{
    f(0, r.indT); f(4, r.ni); f(8, r.nf); f(12, r.pian); f(16, r.mat); f(20, r.fk); f(24, r.W); f(28, r.Fa);
    f(32, r.Rig_M); f(36, r.Rig_Mu_P); f(40, r.Rig_Fu); f(48, r.X); f(56, r.Y); f(64, r.Zg); f(68, r.L);
    f(72, r.H); f(76, r.s); f(80, r.Lc); f(84, r.Ta); f(88, r.Cs); f(92, r.CsR); f(96, r.T1);
    f(104, r.Anc_FmaxSin); f(112, r.Anc_RMax); f(120, r.Cod); f(121, r.CodR); f(124, r.CoeffPres);
    uint8_t par = r.Parapetto ? 1 : 0;
    f(128, par);
    r.Parapetto = par != 0;
    f(132, r.Rig_Mu_M); f(136, r.Hk); f(140, r.Rig_Mu_M_Hk); f(144, r.Rig_Mu_P_Hk); f(148, r.Rig_Fu_Hk);
    f(152, r.Cs_Hk); f(156, r.Cod_Hk); f(160, r.MaterialePredefinito);
    f(164, r.AlfaSismica); f(168, r.Ancorata); f(172, r.ResAncoraggio); f(176, r.ResConnessione);
}

} // namespace

TRecordTamponamento LeggiRecordTamponamento(const std::vector<uint8_t>& rec)
{
    if (rec.size() < DimRecordTamponamento)
        throw vantor::ERangeError("record di tamponamento di " + std::to_string(rec.size()) + " byte");
    TRecordTamponamento t;
    t.Filo1 = LeggiCampoTamp<int32_t>(rec, 0);
    t.Filo2 = LeggiCampoTamp<int32_t>(rec, 4);
    t.NumGlobale = LeggiCampoTamp<int32_t>(rec, 8);
    t.NumCarico = LeggiCampoTamp<int32_t>(rec, 12);
    t.Piano = LeggiCampoTamp<int32_t>(rec, 16);
    t.Tipologia = LeggiCampoTamp<int32_t>(rec, 20);
    t.CoeffPresenza = LeggiCampoTamp<float>(rec, 24);
    t.Cordolo = LeggiBoolTamp(rec, 28);
    t.QuotaCordolo = LeggiCampoTamp<float>(rec, 29);
    t.RegolaParapetto = LeggiBoolTamp(rec, 33);
    const int32_t n = LeggiCampoTamp<int32_t>(rec, 34);
    // A count beyond the five slots never reads past them.
    const int32_t letti = std::clamp<int32_t>(n, 0, int32_t(MaxRisultatiTamponamento));
    for (int32_t i = 0; i < letti; ++i) {
        TRifPanCalcXMovra r;
        const std::size_t base = OffRisultatiTamponamento + DimRisultatoTamponamento * std::size_t(i);
        MappaRisultatoTamp(r, [&](std::size_t off, auto& campo) {
            campo = LeggiCampoTamp<std::remove_reference_t<decltype(campo)>>(rec, base + off);
        });
        t.Risultati.push_back(r);
    }
    t.PianoMuro = LeggiCampoTamp<int32_t>(rec, OffPianoMuroTamponamento);
    t.NumMuro = LeggiCampoTamp<int32_t>(rec, OffNumMuroTamponamento);
    t.Esito = rec[OffEsitoTamponamento];
    return t;
}

void ScriviRecordTamponamento(const TRecordTamponamento& t, std::vector<uint8_t>& rec)
{
    if (rec.size() < DimRecordTamponamento)
        rec.resize(DimRecordTamponamento, 0);
    ScriviCampoTamp(rec, 0, t.Filo1);
    ScriviCampoTamp(rec, 4, t.Filo2);
    ScriviCampoTamp(rec, 8, t.NumGlobale);
    ScriviCampoTamp(rec, 12, t.NumCarico);
    ScriviCampoTamp(rec, 16, t.Piano);
    ScriviCampoTamp(rec, 20, t.Tipologia);
    ScriviCampoTamp(rec, 24, t.CoeffPresenza);
    ScriviCampoTamp<uint8_t>(rec, 28, t.Cordolo ? 1 : 0);
    ScriviCampoTamp(rec, 29, t.QuotaCordolo);
    ScriviCampoTamp<uint8_t>(rec, 33, t.RegolaParapetto ? 1 : 0);
    const std::size_t n = std::min(t.Risultati.size(), MaxRisultatiTamponamento);
    ScriviCampoTamp(rec, 34, static_cast<int32_t>(n));
    std::memset(rec.data() + OffRisultatiTamponamento, 0, DimRisultatoTamponamento * MaxRisultatiTamponamento);
    for (std::size_t i = 0; i < n; ++i) {
        TRifPanCalcXMovra r = t.Risultati[i];
        const std::size_t base = OffRisultatiTamponamento + DimRisultatoTamponamento * i;
        MappaRisultatoTamp(r, [&](std::size_t off, auto& campo) { ScriviCampoTamp(rec, base + off, campo); });
    }
    static_assert(OffNumMuroTamponamento + 4 <= OffRisultatiTamponamento + DimRisultatoTamponamento * MaxRisultatiTamponamento);
    static_assert(OffPianoMuroTamponamento >= OffRisultatiTamponamento + DimRisultatoTamponamento * 4 + 180);
    ScriviCampoTamp(rec, OffPianoMuroTamponamento, t.PianoMuro);
    ScriviCampoTamp(rec, OffNumMuroTamponamento, t.NumMuro);
    rec[OffEsitoTamponamento] = t.Esito;
}

int32_t MuroDelTamponamento(const nubrel::TInputMovra& m, int filo1, int filo2, int piano)
{
    if (piano < 0 || piano > nubrel::MaxPiani)
        return 0;
    for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
        const auto& w = m.Muri.Elem(piano, n);
        if (w.Tamponamento != 0 && ((w.Filo1 == filo1 && w.Filo2 == filo2) || (w.Filo1 == filo2 && w.Filo2 == filo1)))
            return n;
    }
    return 0;
}

bool SostegnoSuperioreTamponamento(const nubrel::TInputMovra& m, int filo1, int filo2, int livello)
{
    if (livello < 0 || livello > nubrel::MaxPiani)
        return false;
    if (m.Travi.getNumTraveFF(filo1, filo2, livello) > 0)
        return true;
    return livello + 1 <= nubrel::MaxPiani && m.Muri.getNumMuroFF(filo1, filo2, livello + 1) > 0;
}

} // namespace checks

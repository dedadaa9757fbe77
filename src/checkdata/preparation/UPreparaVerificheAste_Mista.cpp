// The input record of the composite steel-concrete column check: name,
// code, materials, steel profile, length, behaviour factor, bar limits and
// the force entries of the column's ends.
#include <algorithm>
#include <cmath>
#include <memory>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "platform/quarnet/Ombrik_variabili.h"
#include "platform/vantor/Codifica.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor2/Materiali.h"

namespace checkdata {

TMatBarraM Def_BarraM(float gammaS, float fyk, float ftk)
{
    if (!(gammaS >= 1.0f) || !(fyk > 0) || !(ftk >= fyk))
        throw vantor::EMovra("Acciaio delle barre della colonna mista non valido");
    return {gammaS, fyk, ftk, 210000};
}

TMatClsMista DefCls_Movra(const vantor2::TMaterCls& c)
{
    if (!(c.fck > 0))
        throw vantor::EMovra("Calcestruzzo della colonna mista \"" + c.Nome + "\" senza resistenza");
    TMatClsMista m;
    m.fck = c.fck / 10.0f;
    m.fcd = c.fcd / 10.0f;
    m.fctm = c.fctm / 10.0f;
    m.Ecm = c.Ec / 10.0f;
    m.GammaC = c.GammaMc > 0 ? c.GammaMc : 1.5f;
    m.EpsCu = c.epsCu > 0 ? c.epsCu : 3.5f;
    return m;
}

void PreparaVerificaColonnaMista(const TDatiColonnaMista& d, const TSezVerAste& sezTesta, int stazioneTesta,
                                 const TSezVerAste& sezPiede, int stazionePiede, const TNodoAmpl* testa,
                                 const TNodoAmpl* piede, quarnet::TGRUFO& out)
{
    using O = TGrufoOffset;
    out.Azzera();
    std::string nome = vantor::Utf8ToAnsi(d.Nome);
    if (nome.size() > 30)
        nome.resize(30);
    out.Set<uint8_t>(O::Nome, static_cast<uint8_t>(nome.size()));
    for (std::size_t i = 0; i < nome.size(); ++i)
        out.Set<uint8_t>(O::Nome + 1 + i, static_cast<uint8_t>(nome[i]));
    out.Set<uint8_t>(O::Codice, static_cast<uint8_t>(d.Codice));
    out.Set<uint8_t>(O::TipoSezione, d.SezioneComposta ? 3 : 2);
    out.Set<uint8_t>(O::Due, 2);
    const float acc[4] = {d.Acciaio.fy, d.Acciaio.fu, d.Acciaio.E, FattoreSicurezzaAcciaio(d.Acciaio.GammaM0)};
    for (std::size_t i = 0; i < 4; ++i)
        out.Set<float>(O::Acciaio + 4 * i, acc[i]);
    const float bar[4] = {d.Barre.GammaS, d.Barre.fyk, d.Barre.ftk, d.Barre.Es};
    for (std::size_t i = 0; i < 4; ++i)
        out.Set<float>(O::Barre + 4 * i, bar[i]);
    const float cls[6] = {d.Cls.fck, d.Cls.fcd, d.Cls.fctm, d.Cls.Ecm, d.Cls.GammaC, d.Cls.EpsCu};
    for (std::size_t i = 0; i < 6; ++i)
        out.Set<float>(O::Cls + 4 * i, cls[i]);

    // Steel: the I-profile's outline and the properties of the steel check,
    // or a filled tube's outline (its wall in place of the web, no flange).
    out.Set<uint8_t>(O::FlagGeometria, 1);
    out.Set<uint8_t>(O::TipoComposta, d.TipoComposta);
    const bool tubo = d.TipoComposta == 1 || d.TipoComposta == 2;
    if (d.TipoComposta > 6)
        throw vantor::EMovra("Colonna mista: tipo di sezione composta " + std::to_string(d.TipoComposta) +
                             " non previsto");
    if (tubo) {
        const auto& t = d.Tubo;
        if (!(t.H > 0) || !(t.B > 0) || !(t.t > 0) || !(2 * t.t < std::min(t.H, t.B)))
            throw vantor::EMovra("Colonna mista: tubo in acciaio senza dimensioni valide");
        const float geo[10] = {t.H, t.B, t.t, 0, t.Ro, t.A * 100, t.Iy * 1e4f, t.Iz * 1e4f, t.Wply * 1e3f,
                               t.Wplz * 1e3f};
        for (std::size_t i = 0; i < 10; ++i)
            out.Set<float>(O::Sezione + 4 * i, geo[i]);
    } else {
        quarnet::TSezOmbrik s;
        s.P1 = quarnet::ConvertiProfInOmbrikIn(d.Profilo);
        s.fy = d.Acciaio.fy;
        quarnet::CalcolaOmbrik(s);
        const float geo[10] = {float(s.P1.h), float(s.P1.b), float(s.P1.tw), float(s.P1.tf), float(s.P1.r),
                               float(s.A),    float(s.Iy),   float(s.Iz),    float(s.Wply), float(s.Wplz)};
        for (std::size_t i = 0; i < 10; ++i)
            out.Set<float>(O::Sezione + 4 * i, geo[i]);
    }
    if (tubo || d.TipoComposta == 6) {
        if (!(d.Tubo.t > 0))
            throw vantor::EMovra("Colonna mista: spessore del tubo in acciaio non indicato");
        out.Set<float>(O::SpessoreTubo, d.Tubo.t);
        out.Set<float>(O::RaggioTubo, d.Tubo.Ro);
        out.Set<float>(O::RaggioInternoTubo, d.Tubo.Ri);
    }
    if (std::isfinite(d.CopriferroColonna) && d.CopriferroColonna > 0 && d.StaffaCopriferro > 0) {
        out.Set<float>(O::CopriferroColonna, d.CopriferroColonna);
        out.Set<uint8_t>(O::StaffaCopriferro, d.StaffaCopriferro);
    }
    if (d.ClasseEsposizione >= 0 && d.ClasseEsposizione <= 10 && d.CopriferroDurabilita > 0) {
        out.Set<uint8_t>(O::ClasseEsposizione, static_cast<uint8_t>(d.ClasseEsposizione + 1));
        out.Set<uint8_t>(O::CopriferroDurabilita, d.CopriferroDurabilita);
    }
    out.Set<uint8_t>(O::BarreNonConsiderate, d.BarreNonConsiderate ? 1 : 0);
    std::string nomeAcciaio = vantor::Utf8ToAnsi(d.NomeAcciaio);
    if (nomeAcciaio.size() > O::MaxNomeAcciaio)
        nomeAcciaio.resize(O::MaxNomeAcciaio);
    out.Set<uint8_t>(O::NomeAcciaio, static_cast<uint8_t>(nomeAcciaio.size()));
    for (std::size_t i = 0; i < nomeAcciaio.size(); ++i)
        out.Set<uint8_t>(O::NomeAcciaio + 1 + i, static_cast<uint8_t>(nomeAcciaio[i]));
    out.Set<int32_t>(O::Luce, static_cast<int32_t>(std::lround(d.LuceCm * 10.0)));
    out.Set<float>(O::q, d.q);
    for (std::size_t i = 0; i < 5; ++i)
        out.Set<float>(O::ValoriSezione + 4 * i, d.ValoriSezione[i]);
    out.Set<uint8_t>(O::LimitiBarre, d.TagSoloAcc ? 1 : 0);
    const int32_t lim[4] = {d.NumMinBarre, d.DiaMinBarre, d.NumMaxBarre, d.DiaMaxBarre};
    for (std::size_t i = 0; i < 4; ++i)
        out.Set<int32_t>(O::LimitiBarre + 1 + 4 * i, lim[i]);
    out.Set<float>(O::FiT, d.FiT);
    out.Set<uint8_t>(O::FlagViscosita, d.FlagViscosita ? 1 : 0);

    TSollecitazioniColonnaMista r;
    AggiungiSollecitazioneSezioneColonna(1, sezTesta, stazioneTesta, r);
    AggiungiSollecitazioneSezioneColonna(0, sezPiede, stazionePiede, r);
    if (testa != nullptr)
        AggiungiMomentiGerarchiaNodo(1, *testa, r);
    if (piede != nullptr)
        AggiungiMomentiGerarchiaNodo(0, *piede, r);
    // The envelope's two records pair its least (greatest) axial force with
    // the least (greatest) moments only: the axial force meets either
    // extreme of each moment too, as a seismic combination's forces keep no
    // sign. After the entries above, which keep their places.
    AggiungiAngoliSezioneColonna(1, sezTesta, stazioneTesta, r);
    AggiungiAngoliSezioneColonna(0, sezPiede, stazionePiede, r);
    if (r.size() > O::MaxSollecitazioni)
        vantor::LanciaRangeError(static_cast<long long>(r.size()), 0, O::MaxSollecitazioni);
    out.Set<int32_t>(O::NumSollecitazioni, static_cast<int32_t>(r.size()));
    for (std::size_t i = 0; i < r.size(); ++i) {
        const std::size_t o = O::Sollecitazioni + O::DimSollecitazione * i;
        out.SetBoolean(o, r[i].Attiva);
        for (std::size_t k = 0; k < 6; ++k)
            out.Set<float>(o + 1 + 4 * k, r[i].Forze[k]);
        out.Set<uint8_t>(o + 25, r[i].Tipo);
        out.SetBoolean(o + 26, r[i].Massimo);
        out.Set<uint8_t>(o + 27, r[i].Sei);
        out.Set<uint8_t>(o + 28, r[i].Estremo);
        out.Set<float>(o + O::SollecitazioneNG, r[i].NG);
    }
}

std::string NomeAcciaioColonnaMista(const quarnet::TGRUFO& g)
{
    using O = TGrufoOffset;
    const std::size_t n = g.Get<uint8_t>(O::NomeAcciaio);
    if (n > O::MaxNomeAcciaio)
        return {};
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += static_cast<char>(g.Get<uint8_t>(O::NomeAcciaio + 1 + i));
    return vantor::AnsiToUtf8(s);
}

TSollecitazioniColonnaMista SollecitazioniColonnaMista(const quarnet::TGRUFO& g)
{
    using O = TGrufoOffset;
    const int32_t n = g.Get<int32_t>(O::NumSollecitazioni);
    if (n < 0 || static_cast<std::size_t>(n) > O::MaxSollecitazioni)
        throw vantor::EFileDanneggiato("Colonna mista: numero di sollecitazioni non valido (" + std::to_string(n) + ")");
    TSollecitazioniColonnaMista r;
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        const std::size_t o = O::Sollecitazioni + O::DimSollecitazione * i;
        TSollecitazioneColonnaMista e;
        e.Attiva = g.GetBoolean(o);
        for (std::size_t k = 0; k < 6; ++k)
            e.Forze[k] = g.Get<float>(o + 1 + 4 * k);
        e.Tipo = g.Get<uint8_t>(o + 25);
        e.Massimo = g.GetBoolean(o + 26);
        e.Sei = g.Get<uint8_t>(o + 27);
        e.Estremo = g.Get<uint8_t>(o + 28);
        e.NG = g.Get<float>(o + O::SollecitazioneNG);
        r.push_back(e);
    }
    return r;
}

namespace {

// Runs `f` with the node results file open, closing it afterwards only when
// it was closed before.
template <class F>
void ConFileNodi(F&& f)
{
    const bool aperto = FileNodiStru().Aperto();
    if (!aperto)
        TNodoStru::FileApri(false);
    try {
        f();
    } catch (...) {
        if (!aperto)
            TNodoStru::FileChiudi();
        throw;
    }
    if (!aperto)
        TNodoStru::FileChiudi();
}

} // namespace

void AggiungiMomentiGerarchiaNodo(uint8_t estremo, int32_t numNodo, TSollecitazioniColonnaMista& r)
{
    if (numNodo < 1)
        return;
    auto n = std::make_unique<TNodoStru>();
    ConFileNodi([&] { n->FileRead(numNodo - 1); });
    const TNodoAmpl g = n->GerRes;
    AggiungiMomentiGerarchiaNodo(estremo, g, r);
}

void AggiungiMomentiGerarchiaColonna(uint8_t estremo, int32_t piano, int32_t nodo, TSollecitazioniColonnaMista& r)
{
    if (nodo < 1)
        return;
    auto n = std::make_unique<TNodoStru>();
    bool trovato = false;
    ConFileNodi([&] {
        const int64_t tot = TNodoStru::FileSize();
        for (int64_t i = 0; i < tot && !trovato; ++i) {
            n->FileRead(i);
            const int32_t p = n->Piano, q = n->Nodo;
            trovato = p == piano && q == nodo;
        }
    });
    if (trovato) {
        const TNodoAmpl g = n->GerRes;
        AggiungiMomentiGerarchiaNodo(estremo, g, r);
    }
}

} // namespace checkdata

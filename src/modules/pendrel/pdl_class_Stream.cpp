// The floor model's stream: the model section (version, nodes, members, the
// persistent block, the combination data, the seismic action, the load
// patterns and the user-action load types) and the added-load section, and
// the ".gen" file of the module's own program. Versions 3 to 5 are read
// with their conversions; below 3 the model stays the new default floor.
// From version 6 the model section ends with the floor's type-11 block
// (its length, 0 when the floor has none, then its bytes); from version 7
// with the own loads of the first and last cantilever (their count, 2, then
// for each the presence byte and five reals: G1, G2, Q, the tip load and
// the tip moment). An older stream reads them as none; a newer one is
// refused.
#include <cmath>
#include <system_error>

#include "modules/pendrel/pdl_class.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace pendrel {

namespace {

// Every count read is bounded by the bytes that remain.
int32_t LeggiConteggio(vantor::TFlusso& s, std::size_t dimElemento, const char* cosa)
{
    const int32_t n = s.LeggiInteger();
    if (n < 0 || (dimElemento > 0 && static_cast<int64_t>(n) * static_cast<int64_t>(dimElemento) > s.Rimanenti()))
        throw vantor::EFileDanneggiato(std::string("File del solaio danneggiato o incompleto: ") + cosa + " (" +
                                       std::to_string(n) + ") oltre la fine dei dati");
    return n;
}

constexpr std::size_t OffGen = 1, OffSolaio = 900, OffCls = 89321, OffBarra = 89477, OffSteel = 89626,
                      OffTavolato = 89775, OffLegno = 89959;

template <class R>
void Copia(const TBloccoByte& da, std::size_t off, R& r)
{
    std::memcpy(r.B.data(), da.data() + off, r.B.size());
}
template <class R>
void Metti(TBloccoByte& in, std::size_t off, const R& r)
{
    std::memcpy(in.data() + off, r.B.data(), r.B.size());
}

void ScriviSisma(vantor::TFlusso& s, const Tgrufop_Carichi_f2& a)
{
    TBloccoByte b(32);
    b.SetStringa(0, 30, a.Nome);
    b.Set<uint8_t>(31, a.Codice);
    s.ScriviBytes(b.data(), b.size());
}

Tgrufop_Carichi_f2 LeggiSisma(vantor::TFlusso& s)
{
    TBloccoByte b(32);
    s.LeggiBytes(b.data(), b.size());
    return {b.GetStringa(0, 30), b.Get<uint8_t>(31)};
}

constexpr std::size_t DimCarichiSbalzo = 1 + 5 * 4;

void ScriviCarichiSbalzo(vantor::TFlusso& s, const checkdata::TCarichiSbalzoSolaio& c)
{
    s.ScriviBoolean(c.Presente);
    for (float v : {c.G1, c.G2, c.Q, c.CaricoPunta, c.MomentoPunta})
        s.ScriviSingle(v);
}

checkdata::TCarichiSbalzoSolaio LeggiCarichiSbalzo(vantor::TFlusso& s)
{
    checkdata::TCarichiSbalzoSolaio c;
    c.Presente = s.LeggiBoolean();
    for (float* v : {&c.G1, &c.G2, &c.Q, &c.CaricoPunta, &c.MomentoPunta}) {
        *v = s.LeggiSingle();
        // A load that is no number would be checked as none, or poison the
        // whole calculation.
        if (!std::isfinite(*v))
            throw vantor::EFileDanneggiato("File del solaio danneggiato: carico dello sbalzo non numerico");
    }
    return c;
}

} // namespace

void Tpdl_class::salva_Stream(vantor::TFlusso& s) const
{
    s.ScriviInteger(Tpdl_VerArc);
    s.ScriviInteger(NumNodi());
    for (const auto& n : FNodo)
        n.Scrivi(s);
    s.ScriviInteger(NumAste());
    for (const auto& a : FAsta)
        a.Scrivi(s);
    TBloccoByte d(DimDatiPdl);
    d.Set<uint8_t>(0, FTySolaio);
    Metti(d, OffGen, FDatiGen);
    Metti(d, OffSolaio, FSolaio);
    Metti(d, OffCls, FMatCLS);
    Metti(d, OffBarra, FMatBarra);
    Metti(d, OffSteel, FMatSteel);
    Metti(d, OffTavolato, FMatTavolato);
    Metti(d, OffLegno, FMatLegno);
    // The extra block is the model's own: its address means nothing on disk.
    d.Set<uint32_t>(OffSolaio + 88378, 0);
    s.ScriviBytes(d.data(), d.size());
    for (const auto& f : FDatiCC)
        s.ScriviBytes(f.B.data(), f.B.size());
    s.ScriviInteger(static_cast<int32_t>(FAzione_sisma.size()));
    for (const auto& a : FAzione_sisma)
        ScriviSisma(s, a);
    s.ScriviInteger(NumFrameCarDin());
    for (const auto& f : FCarDin) {
        s.ScriviInteger(static_cast<int32_t>(f.size()));
        for (const auto& e : f) {
            s.ScriviSingle(e.PermanenteNormale);
            s.ScriviSingle(e.VariabileNormale);
            s.ScriviSingle(e.PermanenteAssiale);
            s.ScriviSingle(e.VariabileAssiale);
        }
    }
    s.ScriviInteger(static_cast<int32_t>(FVetTipoCarichiUtenti.size()));
    if (!FVetTipoCarichiUtenti.empty())
        s.ScriviBytes(FVetTipoCarichiUtenti.data(), FVetTipoCarichiUtenti.size());
    const auto& blocco = FSolaio.DatiLegnoCls;
    if (blocco.Presente()) {
        s.ScriviInteger(static_cast<int32_t>(TDatiLegnoCls::Dimensione));
        blocco.B.Scrivi(s);
    } else {
        s.ScriviInteger(0);
    }
    s.ScriviInteger(static_cast<int32_t>(FCarichiSbalzi.size()));
    for (const auto& c : FCarichiSbalzi)
        ScriviCarichiSbalzo(s, c);
}

void Tpdl_class::apri_stream(vantor::TFlusso& s)
{
    if (!apri_stream_esito(s))
        throw vantor::EVersioneFile(
            "Versione del file del solaio non leggibile: sono leggibili le versioni dalla 3 in poi.");
}

bool Tpdl_class::apri_stream_esito(vantor::TFlusso& s)
{
    Clear();
    const int32_t ver = s.LeggiInteger();
    if (ver < 3)
        return false;
    if (ver > Tpdl_VerArc)
        throw vantor::EVersioneFile("File del solaio di versione " + std::to_string(ver) +
                                    ", più recente di questo programma (legge fino alla versione " +
                                    std::to_string(Tpdl_VerArc) + "): aggiornare il programma.");
    const int32_t nn = LeggiConteggio(s, TPDL_Nodo::Dimensione, "numero dei nodi");
    if (nn > MaxNodiPdl)
        throw vantor::EFileDanneggiato("File del solaio danneggiato: " + std::to_string(nn) +
                                       " nodi (al più " + std::to_string(MaxNodiPdl) + ")");
    std::vector<TPDL_Nodo> nodi(static_cast<std::size_t>(nn));
    for (auto& n : nodi)
        n.Leggi(s);
    const int32_t na = LeggiConteggio(s, TPDL_Asta::Dimensione, "numero delle aste");
    std::vector<TPDL_Asta> aste(static_cast<std::size_t>(na));
    for (auto& a : aste)
        a.Leggi(s);
    if (s.Rimanenti() < static_cast<int64_t>(DimDatiPdl + DimDatiCC))
        throw vantor::EFileDanneggiato("File del solaio danneggiato o incompleto: dati generali oltre la fine del file");
    TBloccoByte d(DimDatiPdl);
    s.LeggiBytes(d.data(), d.size());
    FNodo = std::move(nodi);
    FAsta = std::move(aste);
    FTySolaio = d.Get<uint8_t>(0);
    Copia(d, OffGen, FDatiGen);
    Copia(d, OffSolaio, FSolaio);
    Copia(d, OffCls, FMatCLS);
    Copia(d, OffBarra, FMatBarra);
    Copia(d, OffSteel, FMatSteel);
    Copia(d, OffTavolato, FMatTavolato);
    Copia(d, OffLegno, FMatLegno);
    FSolaio.BloccoExtra(0);
    FSolaio.DatiLegnoCls = {};
    if (ver < 6 && FSolaio.TipoSolaioGrufo() == 11) {
        // Before the block, a type-11 floor kept its topping as the record's
        // topping thickness and the studs' spacing (cm) and slip modulus
        // (N/mm) in two reals of the record, at 170 and 174.
        auto& b = FSolaio.DatiLegnoCls;
        b.SpessSoletta(FSolaio.SpessoreSoletta());
        b.PassoConnettori(FSolaio.B.Get<float>(170));
        b.KConnettori(FSolaio.B.Get<float>(174));
    }
    if (ver < 5) {
        // The older records of concrete and bars have the same sizes; the
        // bottom cover did not exist.
        FDatiGen.CopriferroInf(8);
    }
    auto tuttiZero = [&](const std::array<std::size_t, 5>& g) {
        for (auto o : g)
            if (FDatiGen.B.Get<int32_t>(o) != 0)
                return false;
        return true;
    };
    if (tuttiZero(TPDL_DatiGen::Gruppo1)) {
        const std::array<int32_t, 5> v{250, 300, 500, 350, 300};
        for (std::size_t i = 0; i < 5; ++i)
            FDatiGen.B.Set<int32_t>(TPDL_DatiGen::Gruppo1[i], v[i]);
        FDatiGen.B.Set<uint8_t>(525, 0);
    }
    if (tuttiZero(TPDL_DatiGen::Gruppo2)) {
        for (std::size_t i = 0; i < 5; ++i)
            FDatiGen.B.Set<int32_t>(TPDL_DatiGen::Gruppo2[i], FDatiGen.B.Get<int32_t>(TPDL_DatiGen::Gruppo1[i]));
        FDatiGen.B.Set<uint8_t>(566, FDatiGen.B.Get<uint8_t>(525));
    }
    for (auto& f : FDatiCC)
        s.LeggiBytes(f.B.data(), f.B.size());
    const int32_t ns = LeggiConteggio(s, 32, "azioni sismiche");
    FAzione_sisma.clear();
    for (int i = 0; i < ns; ++i)
        FAzione_sisma.push_back(LeggiSisma(s));
    if (ver == 3)
        for (auto& a : FAsta)
            a.VincInt = corlin::TGradoVincIntSef{};
    FCarDin.clear();
    if (s.Fine())
        return true;
    const std::size_t dimVoce = ver >= 5 ? 16 : 8;
    const int32_t nf = LeggiConteggio(s, 4, "combinazioni di carico alternate");
    for (int f = 0; f < nf; ++f) {
        const int32_t ne = LeggiConteggio(s, dimVoce, "voci del carico alternato");
        TPdl_Carichi_TraveCont fr(static_cast<std::size_t>(ne));
        for (auto& e : fr) {
            e.PermanenteNormale = s.LeggiSingle();
            e.VariabileNormale = s.LeggiSingle();
            if (ver >= 5) {
                e.PermanenteAssiale = s.LeggiSingle();
                e.VariabileAssiale = s.LeggiSingle();
            }
        }
        FCarDin.push_back(std::move(fr));
    }
    if (ver >= 5 && !s.Fine()) {
        const int32_t nt = LeggiConteggio(s, 1, "tipi delle azioni utente");
        FVetTipoCarichiUtenti.assign(static_cast<std::size_t>(nt), 0);
        if (nt > 0)
            s.LeggiBytes(FVetTipoCarichiUtenti.data(), FVetTipoCarichiUtenti.size());
    }
    if (ver >= 6) {
        const int32_t nb = LeggiConteggio(s, 1, "blocco del getto collaborante");
        if (nb != 0 && nb != static_cast<int32_t>(TDatiLegnoCls::Dimensione))
            throw vantor::EFileDanneggiato("File del solaio danneggiato: blocco del getto collaborante di " +
                                           std::to_string(nb) + " byte (attesi " +
                                           std::to_string(TDatiLegnoCls::Dimensione) + ")");
        if (nb > 0)
            FSolaio.DatiLegnoCls.B.Leggi(s);
    }
    if (ver >= 7) {
        const int32_t nc = LeggiConteggio(s, DimCarichiSbalzo, "carichi degli sbalzi");
        if (nc != static_cast<int32_t>(FCarichiSbalzi.size()))
            throw vantor::EFileDanneggiato("File del solaio danneggiato: carichi di " + std::to_string(nc) +
                                           " sbalzi (attesi " + std::to_string(FCarichiSbalzi.size()) + ")");
        std::array<checkdata::TCarichiSbalzoSolaio, 2> c{};
        for (auto& e : c)
            e = LeggiCarichiSbalzo(s);
        FCarichiSbalzi = c;
    }
    return true;
}

void Tpdl_class::salvaCarichi_Agg_stream(vantor::TFlusso& s) const
{
    s.ScriviInteger(static_cast<int32_t>(FCarichiAgg.size()));
    for (const auto& c : FCarichiAgg) {
        s.ScriviByte(c.Tipo);
        s.ScriviByte(c.Durata);
        s.ScriviShortString(c.Nome, 30);
        s.ScriviInteger(static_cast<int32_t>(c.Valori.size()));
        for (const auto& v : c.Valori) {
            s.ScriviSingle(v[0]);
            s.ScriviSingle(v[1]);
        }
    }
}

void Tpdl_class::apriCarichi_Agg_stream(vantor::TFlusso& s)
{
    const int32_t n = LeggiConteggio(s, 37, "carichi aggiuntivi");
    std::vector<checkdata::TPdl_Carichi_Agg> v;
    for (int i = 0; i < n; ++i) {
        checkdata::TPdl_Carichi_Agg c;
        c.Tipo = s.LeggiByte();
        c.Durata = s.LeggiByte();
        c.Nome = s.LeggiShortString(30);
        const int32_t nv = LeggiConteggio(s, 8, "valori del carico aggiuntivo");
        c.Valori.resize(static_cast<std::size_t>(nv));
        for (auto& p : c.Valori) {
            p[0] = s.LeggiSingle();
            p[1] = s.LeggiSingle();
        }
        v.push_back(std::move(c));
    }
    FCarichiAgg = std::move(v);
}

bool Tpdl_class::salva(const std::filesystem::path& nomeFile) const
{
    try {
        vantor::TFlussoMemoria m;
        salva_Stream(m);
        auto p = nomeFile;
        p += ".gen";
        vantor::SalvaFileSicuro(p, m.Dati().data(), m.Dati().size());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tpdl_class::apri(const std::filesystem::path& nomeFile)
{
    try {
        auto p = nomeFile;
        p += ".gen";
        vantor::TFlussoMemoria m;
        m.CaricaDaFile(p);
        // A damaged file leaves the model as it was.
        Tpdl_class letto(IsPendrelApp);
        const bool ok = letto.apri_stream_esito(m);
        if (!ok)
            return false;
        *this = std::move(letto);
        CompletaDati();
        // The stand-alone program tells what opening the file rebuilt, as
        // it tells a change of the general data.
        if (IsPendrelApp && !FAvvisoCombinazioni.empty())
            vantor::dialoghi().Messaggio(FAvvisoCombinazioni, vantor::TTipoMessaggio::Avviso);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Tpdl_class::SalvaFileVerifiche(const std::filesystem::path& nomeFile, const quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    vantor::TFlussoMemoria m;
    try {
        quarnet::ScriviFileVerificheSolaio(m, Tpdl_VerArc, out);
    } catch (const vantor::EMovra&) {
        return false;
    }
    vantor::SalvaFileSicuro(nomeFile, m.Dati().data(), m.Dati().size());
    return true;
}

bool Tpdl_class::ApriFileVerifiche(const std::filesystem::path& nomeFile, quarnet::Tpdl_Dati_Output_ProgTCont& out)
{
    vantor::TFlussoMemoria m;
    m.CaricaDaFile(nomeFile);
    try {
        quarnet::LeggiFileVerificheSolaio(m, out);
        return true;
    } catch (const vantor::EMovra&) {
        vantor::dialoghi().Messaggio("Errore caricamento file delle verifiche", vantor::TTipoMessaggio::Errore);
        return false;
    }
}

} // namespace pendrel

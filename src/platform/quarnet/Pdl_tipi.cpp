#include "platform/quarnet/Pdl_tipi.h"

#include <type_traits>

#include "platform/vantor/Controlli.h"

namespace quarnet {
namespace {

template <class T>
struct EImmagine : std::false_type {};
template <std::size_t N>
struct EImmagine<vantor::TImmagineByte<N>> : std::true_type {};

template <class T>
constexpr std::size_t Dim()
{
    if constexpr (EImmagine<T>::value)
        return T::Dimensione;
    else
        return sizeof(T);
}

template <class T>
void ScriviElem(vantor::TFlusso& s, const T& v)
{
    if constexpr (EImmagine<T>::value)
        v.Scrivi(s);
    else {
        static_assert(std::is_trivially_copyable_v<T>);
        s.ScriviBytes(&v, sizeof v);
    }
}
template <class T>
void LeggiElem(vantor::TFlusso& s, T& v)
{
    if constexpr (EImmagine<T>::value)
        v.Leggi(s);
    else
        s.LeggiBytes(&v, sizeof v);
}

template <class T>
void ScriviArray(vantor::TFlusso& s, const std::vector<T>& a)
{
    s.ScriviInteger(vantor::NarrowChk<int32_t>(a.size()));
    for (const auto& v : a)
        ScriviElem(s, v);
}
template <class T>
void LeggiArray(vantor::TFlusso& s, std::vector<T>& a)
{
    const int32_t n = s.LeggiConteggio(Dim<T>());
    a.assign(static_cast<std::size_t>(n), T{});
    for (auto& v : a)
        LeggiElem(s, v);
}
template <class T>
void ScriviArray2(vantor::TFlusso& s, const std::vector<std::vector<T>>& a)
{
    s.ScriviInteger(vantor::NarrowChk<int32_t>(a.size()));
    for (const auto& v : a)
        ScriviArray(s, v);
}
template <class T>
void LeggiArray2(vantor::TFlusso& s, std::vector<std::vector<T>>& a)
{
    const int32_t n = s.LeggiConteggio(4);
    a.assign(static_cast<std::size_t>(n), {});
    for (auto& v : a)
        LeggiArray(s, v);
}

// One walk over the items for both directions.
template <class Io, class O>
void Trasferisci(Io& io, O& o)
{
    io.Fisso(o.Codici);
    io.Array(o.DefFase1);
    io.Array2(o.FlexPredF1);
    io.Array2(o.ResistFase1);
    io.Array(o.DefCarat);
    io.Array(o.DefFreq);
    io.Array(o.DefQPerm);
    io.Array2(o.ArmProgCamp);
    io.Array2(o.Flessione);
    io.Array2(o.Taglio);
    io.Fisso(o.PunzVsd);
    io.Fisso(o.PunzVrd);
    io.Fisso(o.PunzCoefSic);
    io.Array2(o.Pioli);
    io.Array2(o.FessFreq);
    io.Array2(o.FessQPerm);
    io.Fisso(o.BloccoA);
    io.Fisso(o.BloccoB);
    io.Array(o.TempoZero);
    io.Fisso(o.ValoreC);
    io.Fisso(o.FlagD);
    io.Fisso(o.BloccoE);
    io.Array(o.TempoInfinito);
    io.Fisso(o.ValoreF);
    io.Fisso(o.FlagG);
    io.Array(o.ListaH);
    io.Array(o.Barre);
    io.Fisso(o.Presenti);
    io.Array(o.EsitiCampate);
    io.Fisso(o.FlagJ);
    io.Fisso(o.BloccoK);
    io.Array(o.ListaL);
}

struct TScrivi {
    vantor::TFlusso& s;
    template <class T>
    void Fisso(const T& v) { ScriviElem(s, v); }
    template <class T>
    void Array(const std::vector<T>& a) { ScriviArray(s, a); }
    template <class T>
    void Array2(const std::vector<std::vector<T>>& a) { ScriviArray2(s, a); }
};
struct TLeggi {
    vantor::TFlusso& s;
    template <class T>
    void Fisso(T& v) { LeggiElem(s, v); }
    template <class T>
    void Array(std::vector<T>& a) { LeggiArray(s, a); }
    template <class T>
    void Array2(std::vector<std::vector<T>>& a) { LeggiArray2(s, a); }
};

constexpr int32_t VersioneVerificheSecco = 1;

} // namespace

void ScriviOutputProgTCont(vantor::TFlusso& s, const Tpdl_Dati_Output_ProgTCont& o)
{
    TScrivi w{s};
    Trasferisci(w, o);
}

void LeggiOutputProgTCont(vantor::TFlusso& s, Tpdl_Dati_Output_ProgTCont& o)
{
    o = Tpdl_Dati_Output_ProgTCont{};
    TLeggi r{s};
    Trasferisci(r, o);
}

namespace {

// The cracking checks of the two combinations side by side, per member.
void ScriviFessurazione(vantor::TFlusso& s, const Tpdl_Dati_Output_ProgTCont& o)
{
    if (o.FessFreq.size() != o.FessQPerm.size())
        throw vantor::ERangeError("verifiche a fessurazione frequenti e quasi permanenti di aste diverse");
    s.ScriviInteger(vantor::NarrowChk<int32_t>(o.FessFreq.size()));
    for (std::size_t m = 0; m < o.FessFreq.size(); ++m) {
        if (o.FessFreq[m].size() != o.FessQPerm[m].size())
            throw vantor::ERangeError("verifiche a fessurazione frequenti e quasi permanenti di sezioni diverse");
        s.ScriviInteger(vantor::NarrowChk<int32_t>(o.FessFreq[m].size()));
        for (const auto& v : o.FessFreq[m])
            ScriviElem(s, v);
        for (const auto& v : o.FessQPerm[m])
            ScriviElem(s, v);
    }
}

void LeggiFessurazione(vantor::TFlusso& s, Tpdl_Dati_Output_ProgTCont& o)
{
    const int32_t n = s.LeggiConteggio(4);
    o.FessFreq.assign(static_cast<std::size_t>(n), {});
    o.FessQPerm.assign(static_cast<std::size_t>(n), {});
    for (int32_t m = 0; m < n; ++m) {
        const int32_t j = s.LeggiConteggio(2 * sizeof(Tpdl_RisVer_Fessuraz_Elem));
        auto& f = o.FessFreq[static_cast<std::size_t>(m)];
        auto& q = o.FessQPerm[static_cast<std::size_t>(m)];
        f.resize(static_cast<std::size_t>(j));
        q.resize(static_cast<std::size_t>(j));
        for (auto& v : f)
            LeggiElem(s, v);
        for (auto& v : q)
            LeggiElem(s, v);
    }
}

template <class Io, class O>
void TrasferisciVer(Io& io, O& o)
{
    io.Fisso(o.Codici);
    io.Array(o.DefFase1);
    io.Array2(o.FlexPredF1);
    io.Array2(o.ResistFase1);
    io.Array2(o.ArmProgCamp);
    io.Array(o.DefCarat);
    io.Array2(o.Flessione);
    io.Array2(o.Taglio);
    io.Fisso(o.PunzVsd);
    io.Fisso(o.PunzVrd);
    io.Fisso(o.PunzCoefSic);
    io.Fessurazione(o);
    io.Array(o.Barre);
    io.Array(o.ListaL);
    io.Array(o.DefFreq);
    io.Array(o.DefQPerm);
    io.Fisso(o.Presenti);
    io.Fisso(o.BloccoB);
    io.Array(o.TempoZero);
    io.Fisso(o.ValoreC);
    io.Fisso(o.FlagD);
    io.Fisso(o.BloccoE);
    io.Array(o.TempoInfinito);
    io.Fisso(o.ValoreF);
    io.Fisso(o.FlagG);
}

struct TScriviVer : TScrivi {
    void Fessurazione(const Tpdl_Dati_Output_ProgTCont& o) { ScriviFessurazione(s, o); }
};
struct TLeggiVer : TLeggi {
    void Fessurazione(Tpdl_Dati_Output_ProgTCont& o) { LeggiFessurazione(s, o); }
};

} // namespace

void ScriviFileVerificheSolaio(vantor::TFlusso& s, int32_t versione, const Tpdl_Dati_Output_ProgTCont& o)
{
    s.ScriviInteger(versione);
    TScriviVer w{{s}};
    TrasferisciVer(w, o);
}

void LeggiFileVerificheSolaio(vantor::TFlusso& s, Tpdl_Dati_Output_ProgTCont& o)
{
    s.LeggiInteger(); // every version has the current layout
    TLeggiVer r{{s}};
    TrasferisciVer(r, o);
}

void SalvaFileVerifiche_Stream(vantor::TFlusso& s, const std::vector<Tbrask_RisVerAstaSteel>& acciaio,
                               const std::vector<Tbrask_RisVerAstaWood>& legno,
                               const std::vector<Tbrask_RisVerAstaMista>& misto)
{
    s.ScriviInteger(VersioneVerificheSecco);
    s.ScriviInteger(vantor::NarrowChk<int32_t>(acciaio.size()));
    for (const auto& a : acciaio) {
        s.ScriviInteger(a.NumAsta);
        a.Output.Scrivi(s);
    }
    s.ScriviInteger(vantor::NarrowChk<int32_t>(legno.size()));
    for (const auto& l : legno) {
        s.ScriviInteger(l.NumAsta);
        s.ScriviByte(l.Esito);
        l.Risultati.Scrivi(s);
    }
    ScriviArray(s, misto);
}

void ApriFileVerifiche_Stream(vantor::TFlusso& s, std::vector<Tbrask_RisVerAstaSteel>& acciaio,
                              std::vector<Tbrask_RisVerAstaWood>& legno, std::vector<Tbrask_RisVerAstaMista>& misto)
{
    const int32_t versione = s.LeggiInteger();
    if (versione != VersioneVerificheSecco)
        throw vantor::EFileDanneggiato("Risultati delle verifiche del solaio a secco di versione sconosciuta (" +
                                       std::to_string(versione) + ")");
    acciaio.assign(static_cast<std::size_t>(s.LeggiConteggio(4 + TPontar_Output::Dimensione)), {});
    for (auto& a : acciaio) {
        a.NumAsta = s.LeggiInteger();
        a.Output.Leggi(s);
    }
    legno.assign(static_cast<std::size_t>(s.LeggiConteggio(5 + TQORVA_Result_Verifiche::Dimensione)), {});
    for (auto& l : legno) {
        l.NumAsta = s.LeggiInteger();
        l.Esito = s.LeggiByte();
        l.Risultati.Leggi(s);
    }
    LeggiArray(s, misto);
}

} // namespace quarnet

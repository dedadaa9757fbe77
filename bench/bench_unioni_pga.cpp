// The steel joints' check at the nodes of an assessment step, as the node
// checker calls it: sixteen nodes of the bench frame, each checked with its
// step's envelope, with the joint model built for each node (`memoria` 0,
// as before the run kept one) or once for the run (`memoria` 1). The
// building is the bench's RC frame with a joints' file of its joint model
// (no joint stored: what is timed is the model's rebuild from the building
// and the file, which a steel building with joints pays the same way, and
// each node's reading of its members' envelopes). The calculation is made
// once per size, outside the timing.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "EdificioBench.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/UDF_FileUnioni.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

namespace {

struct TEdificioUnioni {
    std::unique_ptr<TEdificioBench> Edificio;
    std::unique_ptr<corlin::TPreparaDatiInviluppo> Inviluppo;
    std::vector<int32_t> NodiSef;
};

TEdificioUnioni& EdificioUnioni(int campate, int piani)
{
    static std::map<std::pair<int, int>, std::unique_ptr<TEdificioUnioni>> cache;
    auto& e = cache[{campate, piani}];
    if (e)
        return *e;
    e = std::make_unique<TEdificioUnioni>();
    e->Edificio = CalcolaEdificioBench("bench-unioni-pga", campate, piani);
    if (!e->Edificio->Riuscito)
        return *e;
    auto& b = *e->Edificio;
    corlin::TVetDatiInviluppo definizioni;
    b.Modello.DatiGenModello.getDatiInviluppi(definizioni);
    e->Inviluppo = std::make_unique<corlin::TPreparaDatiInviluppo>();
    e->Inviluppo->inizializza(definizioni, &b.Calcolo);
    udf::TUdf_Dati d({}, b.Base, &b.Modello, &b.Calcolo, nullptr);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    udf::ScriviFileUnioni(d, udf::PercorsoFileUnioni(b.Base));
    // Sixteen nodes spread over the model.
    const int32_t passo = std::max<int32_t>(1, d.NumNodi / 16);
    for (int32_t k = 1; k <= d.NumNodi && e->NodiSef.size() < 16; k += passo)
        if (d.Nodo(k).Num_NodoSef > 0)
            e->NodiSef.push_back(d.Nodo(k).Num_NodoSef);
    return *e;
}

void BM_UnioniAcciaioPGA(benchmark::State& st)
{
    const int campate = static_cast<int>(st.range(0)), piani = static_cast<int>(st.range(1));
    const bool memoria = st.range(2) != 0;
    auto& e = EdificioUnioni(campate, piani);
    if (!e.Edificio->Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    checkdata::TNodoStru nodo;
    nodo.GerRes.NumMater = 1;
    checks::TRichiestaUnioniNodoPGA q;
    q.Modello = &e.Edificio->Modello;
    q.Base = e.Edificio->Base;
    q.Nodo = &nodo;
    q.Calcolo = &e.Edificio->Calcolo;
    q.Inviluppo = e.Inviluppo.get();
    q.StatoLimite = corlin::TV_SLV;
    int presenti = 0;
    for (auto _ : st) {
        checks::TMemoriaUnioniPGA m;
        q.Memoria = memoria ? &m : nullptr;
        for (const int32_t s : e.NodiSef) {
            nodo.IndSef = s;
            const auto r = udf::VerificaUnioniAcciaioPGA(q);
            presenti += r.Presenti ? 1 : 0;
            benchmark::DoNotOptimize(r);
        }
    }
    st.counters["nodi"] = static_cast<double>(e.NodiSef.size());
    st.counters["presenti"] = presenti;
}

} // namespace

BENCHMARK(BM_UnioniAcciaioPGA)
    ->ArgNames({"campate", "piani", "memoria"})
    ->Args({4, 3, 0})
    ->Args({4, 3, 1})
    ->Args({12, 10, 0})
    ->Args({12, 10, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

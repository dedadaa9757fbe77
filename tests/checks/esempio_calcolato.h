#pragma once
// The example building calculated headless through the calculation engine,
// as the main window's calculation action does it: the model, its linear
// results and the working base name of its files.
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>
#include <functional>
#include <memory>
#include <string>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace esempio_test {

struct TEsempioCalcolato {
    nubrel::TInputMovra Modello;
    corlin::TDatiCalcoloSEF Calcolo;
    std::string Base;
    bool Riuscito = false;
};

// A model made by `crea` calculated into its own folder `nome` under the
// test area, into `e`.
inline void CalcolaModello(TEsempioCalcolato& e, const std::string& nome,
                           const std::function<void(nubrel::TInputMovra&)>& crea)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    e.Base = (dir / "Archivio").string();
    crea(e.Modello);
    e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
    e.Riuscito = calcrun::CalcolaLineareSenzaFinestra(e.Modello, e.Calcolo, e.Base);
}

// The results of `sano` solved again into `file` with the node rows of
// plate groups `gruppi` left out, as a partial results file holds them.
inline std::unique_ptr<corlin::TDatiCalcoloSEF> CalcoloSenzaRighe(corlin::TDatiCalcoloSEF& sano,
                                                                  const std::vector<int>& gruppi,
                                                                  const std::string& file)
{
    corlin::TNodiEstremiMuro nodi;
    sano.GetNodiBordoPiastre(nodi);
    for (int g : gruppi)
        if (g >= 0 && static_cast<std::size_t>(g) < nodi.size())
            nodi[static_cast<std::size_t>(g)] = {{}, {}, {}, {}, nodi[static_cast<std::size_t>(g)].Piano};
    auto c = std::make_unique<corlin::TDatiCalcoloSEF>();
    c->setNomeFileCalcolo(file);
    if (!c->AvviaSalvaCalcolo(*sano.GetPSefInput(), &nodi, {}, nullptr, false, nullptr, nullptr))
        return nullptr;
    return c;
}

// A fresh model calculated into its own folder `nome` under the test area:
// the framed example, or with `pareti` the example of walls on a raft.
inline std::unique_ptr<TEsempioCalcolato> CalcolaEsempio(const std::string& nome, bool pareti = false)
{
    auto e = std::make_unique<TEsempioCalcolato>();
    CalcolaModello(*e, nome, [pareti](nubrel::TInputMovra& m) {
        if (pareti)
            nubrel::CreaEdificioPareti(m);
        else
            nubrel::CreaEdificioEsempio(m);
        // The ultimate spectrum must stay above the damage one on this site.
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    });
    return e;
}

// The check records a test wrote itself into `base`, stamped as a check
// run that ended leaves them.
inline void TimbraVerifiche(const std::string& base, const nubrel::TInputMovra& m)
{
    checkdata::ScriviTimbroVerifiche(base, m, true);
}

// Records a test rewrote in a stamped folder stamped again, as the writers
// of the program stamp what they rewrite (the calculation and the model
// the stamp names stay); nothing in a folder without stamp.
inline void RitimbraRecord(const std::string& base)
{
    std::vector<checkdata::TFamigliaRecord> tutte;
    for (int f = 0; f < checkdata::NumFamiglieRecord; ++f)
        tutte.push_back(static_cast<checkdata::TFamigliaRecord>(f));
    checkdata::RinnovaTimbroFamiglie(base, tutte);
}

// Before a test reads check records it wrote itself: a folder without the
// check run's stamp is stamped as a run that ended leaves it, a stamped one
// has its rewritten records stamped again.
inline void TimbraRecordProva(const std::string& base, const nubrel::TInputMovra& m)
{
    if (checkdata::TimbroVerifichePresente(base))
        RitimbraRecord(base);
    else
        TimbraVerifiche(base, m);
}

// The calculation repeated after the checks, for the time of a scope: the
// check records are stamped (when no run stamped them) and the results
// lose the serial the stamp names, as a new calculation leaves them. The
// folder is given back as it was at the end.
class TCalcoloRipetuto {
public:
    TCalcoloRipetuto(std::string base, const nubrel::TInputMovra& m) : base_(std::move(base))
    {
        timbro_ = Leggi(base_ + checkdata::SuffissoTimbroVerifiche);
        serie_ = Leggi(base_ + checkdata::SuffissoTimbroCalcolo);
        if (!timbro_)
            checkdata::ScriviTimbroVerifiche(base_, m, true);
        std::filesystem::remove(base_ + checkdata::SuffissoTimbroCalcolo);
    }
    ~TCalcoloRipetuto()
    {
        Rimetti(base_ + checkdata::SuffissoTimbroVerifiche, timbro_);
        Rimetti(base_ + checkdata::SuffissoTimbroCalcolo, serie_);
    }
    TCalcoloRipetuto(const TCalcoloRipetuto&) = delete;
    TCalcoloRipetuto& operator=(const TCalcoloRipetuto&) = delete;

private:
    static std::optional<std::vector<char>> Leggi(const std::string& f)
    {
        std::ifstream in(f, std::ios::binary);
        if (!in)
            return std::nullopt;
        return std::vector<char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Rimetti(const std::string& f, const std::optional<std::vector<char>>& d)
    {
        std::filesystem::remove(f);
        if (d)
            std::ofstream(f, std::ios::binary).write(d->data(), static_cast<std::streamsize>(d->size()));
    }
    std::string base_;
    std::optional<std::vector<char>> timbro_, serie_;
};

} // namespace esempio_test

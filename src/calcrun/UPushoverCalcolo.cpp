#include "calcrun/UPushoverCalcolo.h"

#include <stdexcept>

#include "femprep/UPreparaDatiCalcolo_MuriNL.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/Inputmovra.h"

namespace calcrun {

namespace {

// The non-linear input and the fibre model, once per run, from the solver
// input the preparation left.
void PreparaModello(TContestoCalcolo& c, TContestoPushover& p)
{
    p.SefInputLinMeshNL = c.SefInputLinMesh;
    p.datiPlotLinMeshNL = c.datiPlotLinMesh;
    femprep::PreparaPiastreMuriNL(c.modello, c.nodiPiastreLinMesh, p.SefInputLinMeshNL, p.datiPlotLinMeshNL);
    p.Fonte = FontePushoverDaModello(c.modello, p.SefInputLinMeshNL);
    p.Modello = ModelloPushoverDaSefInput(p.SefInputLinMeshNL, p.Fonte);
    std::array<nubrel::TSpettroSito, 4> spettri;
    nubrel::TSpettroDM dm;
    // Elastic spectra in cm/s² (the model's units), SLV, SLD, SLC, SLO.
    c.modello.DatiGenModello.getValoriSpettro(false, false, 981, spettri, dm, true);
    for (std::size_t k = 0; k < 4; ++k)
        p.Modello.Spettri[k].Sito = spettri[k];
    p.Modello.TempoRitornoDaPGA = p.TempoRitornoDaPGA;
}

} // namespace

void AggiungiPassiPushover(TPassiCalcolo& passi, TContestoCalcolo& c, TContestoPushover& p,
                           std::filesystem::path filePreferenze)
{
    // A preference file that cannot be read is reported by the first
    // analysis, which then stops the run.
    auto errorePreferenze = std::make_shared<std::string>();
    passi.NumAnalisiPushover = [&c, &p, filePreferenze, errorePreferenze] {
        errorePreferenze->clear();
        try {
            p.Preferenze = LeggiPreferenzeCalcoloNL(filePreferenze);
        } catch (const std::exception& e) {
            *errorePreferenze = e.what();
            return 1;
        }
        const auto& d = c.modello.DatiGenModello.StrutturaDatiGenerali;
        // The control point and the orthogonal share are the model's own.
        // A chosen node (mode 3) names a model node, which the driver cannot
        // look up yet: the preferences' solver node stays in force then.
        const auto& pc = d.Opzioni.PuntoControllo;
        const auto tipo = uint8_t(pc.Tipo);
        if (tipo <= 2) {
            p.Preferenze.TipoPuntoControllo = tipo;
            p.Preferenze.PianoControllo = pc.Piano;
        }
        if (pc.PercOrtogonale >= 0 && pc.PercOrtogonale <= 100)
            p.Preferenze.PercentualeOrtogonale = uint8_t(pc.PercOrtogonale + 0.5f);
        p.Analisi = p.Preferenze.Esegui(d.Codici.Normativa);
        return int(p.Analisi.size());
    };
    passi.AnalisiPushover = [&c, &p, errorePreferenze](TMotoreCalcolo& m, int indice, const std::string& prefisso) {
        if (!errorePreferenze->empty()) {
            m.ListaMsg.AggiungiMessaggio(*errorePreferenze, false);
            m.calcoloTerminato = true;
            return;
        }
        if (indice < 0 || indice >= int(p.Analisi.size()))
            return;
        if (indice == 0) {
            p.NomeCalcolo = c.datiCalcoloLinMesh.getNomeFileCalcolo();
            corlin::TFeCalcolo_Nl_Dati::AzzeraFile(p.NomeCalcolo);
            PreparaModello(c, p);
            const auto& sito = c.modello.DatiGenModello.StrutturaDatiGenerali.Sito;
            TPassiPushover passiNL;
            passiNL.PreparaInputPushover =
                PassoPreparaInputPushover(p.SefInputLinMeshNL, p.Fonte, sito.EccentricitaAccidentale);
            p.Driver = std::make_unique<TPushover>(p.Modello, p.Preferenze, m.ListaMsg, m.calcoloTerminato,
                                                   p.NomeCalcolo, p.Vista, std::move(passiNL));
        }
        p.Driver->EseguiAnalisiPushover(p.Analisi[std::size_t(indice)], prefisso);
    };
}

} // namespace calcrun

#include "calcrun/pushover/UPushoverCalcolo.h"

#include <stdexcept>

#include "calcrun/pushover/UPushoverNumerazione.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_MuriNL.h"
#include "platform/corlin/Sef_utils.h"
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
    // The wall members refer to the plates of the linear mesh: those the
    // preparation held back, or those of an input whose walls are still
    // plates.
    const corlin::TSefVetPiastre piastre = c.OldPiastre.size() > 1 ? c.OldPiastre : p.SefInputLinMeshNL.Piastre;
    femprep::PreparaPiastreMuriNL(c.modello, c.nodiPiastreLinMesh, p.SefInputLinMeshNL, p.datiPlotLinMeshNL);
    p.Fonte = FontePushoverDaModello(c.modello, p.SefInputLinMeshNL, &piastre, &c.DTamp);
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
        auto& d = c.modello.DatiGenModello.StrutturaDatiGenerali;
        // The control point and the orthogonal share are the model's own.
        // A chosen node (mode 3) names a model node: the driver gets its
        // solver node, and a node left out of the solver model gives way
        // to the nearest one of its storey, which the model then keeps.
        auto& pc = d.Opzioni.PuntoControllo;
        const auto tipo = uint8_t(pc.Tipo);
        if (tipo <= 2) {
            p.Preferenze.TipoPuntoControllo = tipo;
            p.Preferenze.PianoControllo = pc.Piano;
        } else if (tipo == 3) {
            int nodo = pc.Nodo;
            const int k = NodoControlloScelto(c.modello, c.SefInputLinMesh, pc.Piano, nodo);
            if (k > 0) {
                pc.Nodo = nodo;
                p.Preferenze.TipoPuntoControllo = 3;
                p.Preferenze.PianoControllo = pc.Piano;
                p.Preferenze.NodoControllo = k;
            } else {
                // No node of the storey is in the solver model: the top
                // storey's control point as for the automatic mode.
                p.Preferenze.TipoPuntoControllo = 0;
            }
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
            // The numbering of the analyses just cleared goes with them:
            // left behind, it could be read with the new results.
            try {
                CancellaNumerazionePushover(p.NomeCalcolo);
            } catch (const std::exception& e) {
                m.ListaMsg.Aggiungi(std::string("Numerazione del modello a fibre del calcolo precedente non "
                                                "cancellata: ") +
                                        e.what(),
                                    LivelloAvviso);
            }
            PreparaModello(c, p);
            // Cracked stiffness of the pushover input (its preliminary run
            // solves it linearly): once, before the directions copy it.
            auto esitoFessurata = std::make_shared<std::string>();
            if (!femprep::AssegnaParametriRigidezzaFessurata(c.modello, p.SefInputLinMeshNL,
                                                             femprep::CalcolaSforziAssialiPreliminari, *esitoFessurata) &&
                esitoFessurata->empty())
                *esitoFessurata = "calcolo preliminare non riuscito";
            const auto& sito = c.modello.DatiGenModello.StrutturaDatiGenerali.Sito;
            TPassiPushover passiNL;
            passiNL.RigidezzaFessurata = [esitoFessurata](TModelloPushover&, bool& soloAvviso) {
                soloAvviso = false;
                return *esitoFessurata;
            };
            p.Motore = &m;
            passiNL.PreparaInputPushover =
                PassoPreparaInputPushover(p.SefInputLinMeshNL, p.Fonte, sito.EccentricitaAccidentale);
            p.Driver = std::make_unique<TPushover>(p.Modello, p.Preferenze, m.ListaMsg, m.calcoloTerminato,
                                                   p.NomeCalcolo, p.Vista, std::move(passiNL));
        }
        p.Driver->EseguiAnalisiPushover(p.Analisi[std::size_t(indice)], prefisso);
    };
    // However the analyses ended, the solver input as the pushover
    // preparation left it is solved and stored under the calculation's
    // name, for the model views of the results.
    auto fine = passi.FineCalcolo;
    passi.FineCalcolo = [&c, &p, fine](bool riuscito) {
        if (p.Driver && p.Motore) {
            auto& m = *p.Motore;
            const bool salvato = c.datiCalcoloLinMesh.AvviaSalvaCalcolo(
                c.SefInputLinMesh, &c.nodiPiastreLinMesh, c.datiPlotLinMesh, nullptr,
                c.modello.DatiGenModello.StrutturaDatiGenerali.Opzioni.InviluppoBase != 0,
                [&m](int perc, const std::string& t, bool& stop, int i, bool conta) {
                    m.AvanzamentoCalcolo(perc, t, stop, i, conta);
                },
                {}, 0, 0);
            if (!salvato) {
                std::string testo;
                bool avviso = false;
                corlin::getDescrErrore(c.SefInputLinMesh, c.datiCalcoloLinMesh.GetInfoUscita(), testo, avviso);
                m.ListaMsg.Aggiungi("Modello di calcolo dell'analisi pushover non salvato: " + testo, LivelloAvviso);
            }
        }
        if (fine)
            fine(riuscito);
    };
}

} // namespace calcrun

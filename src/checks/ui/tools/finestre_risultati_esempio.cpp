// Calculates the framed example into a temporary folder, runs its checks and
// opens one check-result window on it, as a click on an element does in the
// program: a look at the windows for developers.
//
//     movra_finestre_risultati_esempio [trave|pilastro|dominio|nm|pilastro-debole|parete-ca|muratura|platea|
//                                       solaio|nodo|plinto] [numero]
//
// "dominio" opens the interaction domain of the column's foot section; "nm"
// the axial force and bending domain of the same section; "pilastro-debole"
// a column given too few bars (failed rows, demand outside its domain);
// "parete-ca" a wall of the example of walls on a raft, "muratura" a wall of
// the masonry example; "platea" the raft of the example of walls on a
// raft; "solaio" a floor strip and "nodo" a beam-column joint of the
// framed example; "plinto" a family whose window is not available yet
// (its message).
#include <QApplication>
#include <QTreeWidget>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "calcrun/UCalcolo.h"
#include "calcrun/UCalcoloLineare.h"
#include "calcrun/URisultatiCalcolo.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/UArmInSezTrasv.h"
#include "checks/UGeneraElementiVerifiche.h"
#include "checks/URisultatiElementi.h"
#include "checks/UVerifiche.h"
#include "checks/UVerificheFamiglie_CA.h"
#include "checks/ui/UFormDominio.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/ui/DialoghiQt.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

// Every group open and the first failed row with a message chosen, so that
// a picture shows the rows and the message strip.
static void ApriTuttoRisultati(QWidget* w)
{
    auto* f = qobject_cast<TFormRisultatiElemento*>(w);
    if (!f)
        return;
    f->resize(900, 700);
    f->NextInspector1->expandAll();
    const auto& righe = f->Righe().Righe;
    for (std::size_t i = 0; i < righe.size(); ++i)
        if (righe[i].Esito == 1 && !righe[i].Messaggio.empty()) {
            f->NextInspector1->setCurrentItem(f->Voce(static_cast<int>(i)));
            break;
        }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string tipo = argc > 1 ? argv[1] : "trave";
    const int numero = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1;
    vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiQt>());
    const fs::path dir = fs::temp_directory_path() / ("movra-risultati-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    if (tipo == "parete-ca" || tipo == "platea")
        nubrel::CreaEdificioPareti(m);
    else if (tipo == "muratura")
        nubrel::CreaEdificioMuratura(m);
    else
        nubrel::CreaEdificioEsempio(m);
    if (tipo != "muratura")
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    {
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TVistaCalcolo v;
        calcrun::TSalvaguardiaRisultati guardia(base);
        calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), v);
        motore.Timer1Timer();
        if (motore.faseCalcolo == calcrun::TFaseCalcolo::FC_PreparazioneDati && motore.continuaAbilitato)
            motore.BtnContinuaClick();
        if (!motore.riuscito) {
            std::cerr << "Calcolo non riuscito\n";
            return 1;
        }
        guardia.Conferma();
    }
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.Esegui(false);
        std::cout << mv.MessaggioFinale << "\n";
    }

    int r = 0;
    using F = checks::TFamigliaVerifica;
    if (tipo == "dominio" || tipo == "nm" || tipo == "pilastro-debole") {
        auto c = checks::LeggiColonnaRisultati(base, numero - 1);
        if (tipo == "pilastro-debole") {
            // Corner bars of 12 mm only: the column fails.
            auto pf = c->Mat_CA.PreFle(0);
            for (std::size_t s = 0; s < 3; ++s) {
                auto a = checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
                a.DiamA1 = 12;
                a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
                std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
            }
            checks::TRisorseVerifica ris(m, lin.getNomeFileCalcolo(), 0, checks::TTipoFaseVerifica::FaseVerColonne);
            checks::VerificaColonnaCAModello(*c, ris);
            checkdata::ImpostaNomeFileTmp(base);
            c->FileWrite(numero - 1);
            ApriTuttoRisultati(MostraRisultatiElemento(F::Colonne, numero - 1, base, m));
            r = app.exec();
        } else {
            checks::TDominioCA d = checks::DominioColonnaCA(m, *c, 0);
            if (tipo == "nm") {
                const auto s = checks::SezioneColonnaCAVerificata(m, *c, 0);
                const auto e = c->Mat_CA.PreFle(0);
                const float N = -e.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave);
                const float Mx = -e.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 4);
                d = checks::DominioNMSezioneCA(s.Sezione, s.Materiali);
                d.Domanda = {N, Mx / 100.0, 0};
                d.CoeffSic = e.Get<float>(checkdata::TColonnaPreFleSLU::ValResSezTrave + 24);
                d.Titolo = "Dominio N-M, sezione di piede";
            }
            TFormDominio w;
            w.Imposta(d);
            w.show();
            r = app.exec();
        }
    } else {
        const F f = tipo == "pilastro"                           ? F::Colonne
                    : tipo == "parete-ca" || tipo == "muratura" ? F::Pareti
                    : tipo == "platea"                          ? F::Platee
                    : tipo == "solaio"                          ? F::Solai
                    : tipo == "nodo"                            ? F::NodiStru
                    : tipo == "plinto"                          ? F::Plinti
                                                                : F::Campate;
        QWidget* w = MostraRisultatiElemento(f, numero - 1, base, m);
        if (w) {
            ApriTuttoRisultati(w);
            r = app.exec();
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

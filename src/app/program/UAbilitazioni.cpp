#include "app/program/UAbilitazioni.h"

#include <map>

#include "app/program/UAzioni.h"

namespace movra {

std::vector<TStatoComando> GestionePulsanti(const TStatoProgetto& s)
{
    std::vector<TStatoComando> r;
    std::map<std::string, bool> ab; // what has been decided so far
    auto imposta = [&](const std::string& nome, bool abilitato, std::optional<bool> visibile = std::nullopt) {
        r.push_back({nome, abilitato, visibile});
        ab[nome] = abilitato;
    };

    const bool A = s.archivioInizializzato;
    const bool G = s.datiGenerali != 0;
    const bool C = s.statoCalcolo == 2;
    const bool V = s.statoVerifiche == 2;
    const bool M = s.statoCalcoloMeccanismi == 2;
    const bool P = s.tipoCalcoloIndicatore != 0;
    const bool NL = s.tipoAnalisi == 2;
    const bool E = s.elementiPresenti;
    const bool B = s.archivioBloccoCassero != 0;

    if (!A) {
        for (const auto& a : TabellaAzioni())
            imposta(a.nome, false);
    } else {
        for (const char* n : {"actCombinazioni", "actTipiMateriali", "actTipiSolai", "ActTipiTamponamenti",
                              "actCarichiTipo", "ActTipologieSER", "ActTipologieREP_BEAM", "ActTipologiePREM",
                              "ActTipologiePiastre"})
            imposta(n, G);
        imposta("actAltImp", G && s.numeroPiani > 0);
        // Strengthening types only make sense when an existing building is assessed.
        imposta("ActTipologieConsolidamento", G && !B && (s.tipoInput != 0 || P || NL));
        imposta("actCalcolo", E && G);
        imposta("actVerifiche", C && !P && !NL);
        // A building calculated without seismic action (no site, or the
        // seismic calculation switched off) has results all the same: its
        // gravity loads, walls and raft must be seen before they are signed.
        imposta("actPlot3d", C);
        imposta("ActVisBaricentri", C);
        imposta("ActUnioniDiForza_Acciaio", C && V && !P && !B);
        imposta("ActUnioniDiForza_Legno", C && V && !P && !B);
        imposta(kBottoneUnioni, ab["ActUnioniDiForza_Acciaio"] || ab["ActUnioniDiForza_Legno"]);
        imposta("ActEsportaPerAztec", C && V && !P);
        imposta("ActRisVerifiche", C && !NL);
        imposta("actRelazione", C || M);
        imposta("ActStampaTelai", E && G);
        imposta("ActStampaDiagrammi", C && V);
        for (const char* n : {"ActComputoAcciaio", "ActComputoCls", "ActComputoSolai", "ActDistintaArmature",
                              "actGraficizzazione"})
            imposta(n, C && (V || P));
        imposta("ActComputoAcciaioTelaio", ab["ActComputoAcciaio"]);
        imposta(kBottoneAcciaio, ab["ActComputoAcciaio"] || ab["ActComputoAcciaioTelaio"]);
        for (const char* n : {"ActComputoAcciaioCarp", "ActComputoLegno", "ActComputoPaliPerMateriale",
                              "ActCompMurFor", "ActTabella_Excell", "ActCompAccRep"})
            imposta(n, C && V);
        imposta("ActComputoCos", C && V && M);
        imposta("actEsportaPrem", C && V && s.presenzaAstePREM);
        imposta("ActTabella_Isolatori", C && !P && !NL);
        imposta("ActTabella_CAM", C && s.consolidamentoValido3 && P && !NL);
        imposta("ActStatistichePGA", C && P && !NL);
        imposta("ActClasseRischioSismico", s.classeRischioSismicoValido);
        imposta("ActTipologieDAN", s.normativa == vantor::TNormativa::Eurocodici);
        imposta("ActImportaFerriProgettati", C && V && !P);
        imposta("ActInputElemSierc", C && (V || P || NL) && s.zonaSismicaPerCalcolo > 0, true);
        imposta("ActInputSitas", NL ? C : C && (V || P));
        imposta("ActInputElemDorarCA", C && (V || P || NL), true);
        imposta("ActOvrum", true);
        imposta(kBottoneRegionali, ab["ActInputElemSierc"] || ab["ActInputSitas"] || ab["ActInputElemDorarCA"], true);
    }

    for (const char* n : {"actNuovo", "ActNuovoStandard", "ActNuovoDurisol", "actApri", "actRiapriDaElenco",
                          "actImporta", "ActAbout", "ActNovita", "ActCad"})
        imposta(n, true);
    imposta("actSalva", s.flagModifiche);
    for (const char* n : {"actSalvaConNome", "ActEsporta", "actEditorProf", "actEditorTipSolai", "ActEditorTipTamp",
                          "actCarpenterie", "actIntestazione", "actDatiGenerali", "actInputGr", "actModellazione3D",
                          "ActInputCarichiUtente", "actVisione3d"})
        imposta(n, A);
    return r;
}

bool ClasseRischioSismicoValido(const TStatoProgetto& s, const TSwitchRischioNL& preferenzeNL)
{
    bool r = s.statoCalcolo == 2 && (s.tipoCalcoloIndicatore == 0 || s.tipoCalcoloIndicatore == 1);
    if (s.tipoAnalisi == 2 && r)
        r = preferenzeNL.slv && preferenzeNL.sld;
    return r;
}

} // namespace movra

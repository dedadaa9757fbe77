#include "report/URelazione_AsteGeneriche.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/corlin/Tsef_IeT.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Calcolo.h"
#include "report/URelazione_Risultati.h"
#include "report/URelazione_Verifiche.h"

namespace report {

namespace {

using vantor::Format;

constexpr int IdCondizioniAstGen = 253;

// A condition of the annex: its caption number, the action kind, the user
// offset and the seismic direction (1 X, 2 Y, 3 Z, 0 none).
struct TCondizioneAstGen {
    int numero, tipo, offset, sisma;
};

// The solver's position of the condition (0 when the calculation does not
// hold it: the position must name the same kind).
int PosizioneAstGen(const nubrel::TInputMovra& m, const corlin::TSefInput& s, const TCondizioneAstGen& c)
{
    const int base = m.DatiGenModello.getPosAzione(c.tipo);
    if (base <= 0)
        return 0;
    const int p = base + c.offset;
    if (p > s.NumAzioni() || s.Azioni[static_cast<std::size_t>(p)].Tipo != c.tipo)
        return 0;
    return p;
}

bool GenericaAstGen(const nubrel::TInputMovra& m, const corlin::TSefInput& s, const corlin::TSefAsta& a)
{
    if (a.Sezione < 0 || a.Sezione >= static_cast<int>(s.Sezioni.size()))
        return false;
    const int t = s.Sezioni[static_cast<std::size_t>(a.Sezione)].NumeroTipo;
    if (t < 1 || t > m.EditorTipologie.numTipologie())
        return false;
    return m.EditorTipologie.Tipologia(t).Forma == 'G';
}

// The member's three first cells: number, storey, fixed lines.
void CelleAstaAstGen(const nubrel::TInputMovra& m, int i, const corlin::TSefAsta& e)
{
    for (auto& t : TestiCelle)
        t.clear();
    UnioneCelle.fill(false);
    TestiCelle[0] = Format("%d", {i});
    if (e.AstaModello <= 0)
        return;
    int piano = 0, num = 0;
    nubrel::TAstaMovra a;
    m.GestioneAste.getAstaGlob(e.AstaModello, piano, num, a);
    TestiCelle[1] = m.DatiGenModello.getNomePiano(piano);
    if (nubrel::AstaOrizzontale(a.TipoAsta))
        TestiCelle[2] = Format("%d, %d", {a.Filo1, a.Filo2});
    else
        TestiCelle[2] = Format("%d", {a.Filo1});
}

void ApriTabellaAstGen(const std::string& titolo, std::initializer_list<std::string> intestazioni)
{
    int c = 0;
    for (int w : {500, 800, 1000, 500, 1000, 1000, 1000, 1000, 1000, 1000}) {
        Colonna(c, w, 1, c == 0);
        ++c;
    }
    ApriTabellaBuffer(10);
    for (auto& t : TestiCelle)
        t.clear();
    UnioneCelle.fill(false);
    TestiCelle[0] = titolo;
    for (int k = 0; k < 9; ++k)
        UnioneCelle[static_cast<std::size_t>(k)] = true;
    RigaTabellaBuffer(true, true);
    UnioneCelle.fill(false);
    Celle(intestazioni);
    RigaTabellaBuffer(true);
}

void CinematismiAstGen(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int p, const std::string& didascalia)
{
    const auto cin = DatiCalcoloRel->GetCinNodi(p, 0, 0, 1);
    ApriTabellaAstGen(didascalia + " - Cinematismi nodali",
                      {"Asta", "Imp.", "Fili", "Nodo", "Vx [cm]", "Vy [cm]", "Vz [cm]", "Rx [rad]", "Ry [rad]",
                       "Rz [rad]"});
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        if (!GenericaAstGen(m, s, e))
            continue;
        CelleAstaAstGen(m, i, e);
        for (int estremo = 0; estremo < 2; ++estremo) {
            const auto& x = cin.at(static_cast<std::size_t>(estremo == 0 ? e.NodoI : e.NodoJ));
            TestiCelle[3] = estremo == 0 ? "in." : "fin.";
            for (std::size_t k = 0; k < 6; ++k)
                TestiCelle[4 + k] = Format(k < 3 ? "%1.4f" : "%1.6f", {x[k]});
            RigaTabellaBuffer(false);
            TestiCelle[0].clear();
            TestiCelle[1].clear();
            TestiCelle[2].clear();
        }
    }
    ChiudiTabellaBuffer();
}

void ModiAstGen(int direzione, const std::string& titolo)
{
    const corlin::TSefDatiModi modi = DatiCalcoloRel->GetDatiModi(0);
    if (!modi.Raggiunta)
        StampaRigaFormattata("La percentuale di massa eccitata raggiunta è inferiore all’85%;", true, 3);
    RigaVuota(2);
    const int n = DatiCalcoloRel->GetNumModi(0);
    for (int c = 0; c < 4; ++c)
        Colonna(c, 1000, 1, c == 0);
    ApriTabellaBuffer(4);
    for (auto& t : TestiCelle)
        t.clear();
    UnioneCelle.fill(false);
    TestiCelle[0] = titolo;
    UnioneCelle[0] = UnioneCelle[1] = UnioneCelle[2] = true;
    RigaTabellaBuffer(true, true);
    UnioneCelle.fill(false);
    Celle({"Modo", "f [Hz]", "T [s]", "Gx %"});
    RigaTabellaBuffer(true);
    double totale = 0;
    for (int k = 1; k <= n; ++k) {
        const auto& d = modi.Modi.at(static_cast<std::size_t>(k));
        const double massa = d.MassaPerc[static_cast<std::size_t>(direzione)];
        Celle({Format("%d", {k}), Format("%1.3f", {d.Frequenza}),
               Format("%1.3f", {d.Frequenza != 0 ? 1.0 / d.Frequenza : 0.0}), Format("%1.1f", {massa})});
        RigaTabellaBuffer(false);
        totale += massa;
    }
    for (auto& t : TestiCelle)
        t.clear();
    TestiCelle[0] = "Totale Gx (>=85%)";
    UnioneCelle[0] = UnioneCelle[1] = true;
    TestiCelle[3] = Format("%1.1f", {totale});
    RigaTabellaBuffer(true, true);
    UnioneCelle.fill(false);
    ChiudiTabellaBuffer();
    RigaVuota(2);
}

void SollecitazioniAstGen(const nubrel::TInputMovra& m, const corlin::TSefInput& s, int p,
                          const std::string& didascalia)
{
    const auto diag = DatiCalcoloRel->GetDiagAste(p, 0, 0, 0, false, 1.0);
    ApriTabellaAstGen(didascalia + " - Sollecitazioni", {"Asta", "Imp.", "Fili", "X [cm]", "N [daN]", "Mt [daNm]",
                                                          "Mxz [daNm]", "Txz [daN]", "Mxy [daNm]", "Txy [daN]"});
    for (int i = 1; i <= s.NumAste; ++i) {
        const auto& e = s.Aste.at(static_cast<std::size_t>(i));
        if (!GenericaAstGen(m, s, e))
            continue;
        CelleAstaAstGen(m, i, e);
        RigheStazioniSollecitazioniRis(s, e, diag.at(static_cast<std::size_t>(i)));
    }
    ChiudiTabellaBuffer();
    RigaVuota();
}

} // namespace

std::string DescrizioneCondizioneAsteGeneriche(int numero)
{
    static const char* nomi[] = {"",
                                 "Carichi Permanenti - G1",
                                 "Carichi Permanenti - G2",
                                 "Carichi d’Esercizio",
                                 "Delta termico",
                                 "Torsione Accidentale X",
                                 "Torsione Accidentale Y",
                                 "Sisma X",
                                 "Sisma Y",
                                 "Sisma Z"};
    if (numero >= 1 && numero <= 9)
        return nomi[numero];
    if (numero > 9 && numero <= 9 + nubrel::MaxAzioniUtente)
        return "Utente " + std::to_string(numero - 9);
    return {};
}

void StampaAllegatoAsteGeneriche()
{
    vantor::IncrementaParagrafo(2);
    const std::string idx = vantor::GeneraIndiceParagrafo();
    ++ContatoreAllegati;
    StampaTitoloParagrafo(idx + " ALLEGATO " + LetteraNumerazione(ContatoreAllegati, false) +
                          " - (Risultati aste generiche)");
}

void StampaAsteGenericheCondizioni(const nubrel::TInputMovra& m)
{
    vantor::IncrementaParagrafo(3);
    StampaTitoloParagrafo(vantor::GeneraIndiceParagrafo() + " Cinematismi nodali e Sollecitazioni");
    const auto& st = m.DatiGenModello.StrutturaDatiGenerali.Stati;
    if (st.StatoCalcolo != 2 || !DatiCalcoloRel || !DatiCalcoloRel->GetPSefInput()) {
        std::string motivo = st.StatoCalcolo != 2 ? std::string() : MotivoFileCalcolo(true);
        if (motivo.empty())
            motivo = "il calcolo della struttura non è stato eseguito (o i suoi risultati non sono più validi)";
        ParagrafoNonVerificato(IdCondizioniAstGen, "Risultati delle aste generiche non disponibili: " + motivo + ".");
        return;
    }
    const corlin::TSefInput& s = *DatiCalcoloRel->GetPSefInput();
    const bool g2 = m.DatiGenModello.StrutturaDatiGenerali.Codici.Normativa != vantor::TNormativa::Eurocodici;
    std::vector<TCondizioneAstGen> condizioni = {{1, 1, 0, 0}, {2, 14, 0, 0}, {3, 2, 0, 0}, {4, 3, 0, 0},
                                                 {5, 7, 0, 0}, {6, 8, 0, 0},  {7, 4, 0, 1}, {8, 5, 0, 2},
                                                 {9, 6, 0, 3}};
    const int utenti = std::min<int>(m.DatiGenModello.StrutturaDatiGenerali.Azioni.NumAzioniUtente,
                                     nubrel::MaxAzioniUtente);
    for (int i = 1; i <= utenti; ++i)
        condizioni.push_back({9 + i, 9, i - 1, 0});
    for (const auto& c : condizioni) {
        if (c.tipo == 14 && !g2)
            continue;
        const int p = PosizioneAstGen(m, s, c);
        if (p == 0)
            continue;
        const std::string didascalia = DescrizioneCondizioneAsteGeneriche(c.numero);
        if (c.sisma != 0 && (c.sisma == 3 ? s.TipoAnalisiV : s.TipoAnalisiH) == 2)
            ModiAstGen(c.sisma - 1, c.sisma == 1 ? "Direzione X" : c.sisma == 2 ? "Direzione Y" : "Direzione Z");
        CinematismiAstGen(m, s, p, didascalia);
        // Two tables with nothing between them would join into one.
        RigaVuota();
        SollecitazioniAstGen(m, s, p, didascalia);
    }
    ImpostaCarattereTesto();
    RigaVuota(2);
}

} // namespace report

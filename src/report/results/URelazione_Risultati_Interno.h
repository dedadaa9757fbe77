#pragma once
// Table and naming helpers of the results part, shared by its units (the
// linear design's chapters and the assessment's per-combination chapters).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"
#include "report/engine/UTabellaRelazione.h"

namespace nubrel {
class TInputMovra;
struct TAstaMovra;
}

namespace report {

vantor::TNormativa CodiceNormaRis(const nubrel::TInputMovra& m);
// A result figure in `formato` (no sign on a zero), "-" for a value that is
// not a number.
std::string NumeroRis(const char* formato, double valore);
// The report window's status line.
void StatoRis(const std::string& t);
// Lists a paragraph among the skipped ones with its reason (once).
void SaltatoRis(int id, const std::string& motivo);
// Why the results cannot be written now ("" when they can).
std::string MotivoRisultati();
// An existing building assessed by a linear analysis: its results are the
// blocks of the limit states, by combination.
bool ValutazioneLineareRis(const nubrel::TInputMovra& m);
// A ticked paragraph that can be written now: its status text `stato` is
// shown; one that cannot (`motivo` not empty) is listed with the reason.
bool ApriParagrafoRis(int id, const std::string& motivo, const std::string& stato);
// After a paragraph: its pictures.
void ChiudiParagrafoRis(int id);
// The solver input of the calculation's result file.
const corlin::TSefInput& SefRis();
std::string NomePianoRis(const nubrel::TInputMovra& m, int piano);
// The shared cell buffers of the chapters still on them: emptied.
void PulisciCelleRis();
// "Tabella n<suffisso>", or "Vedi tabella n<suffisso>" without tables.
void EtichettaTabellaRis(bool tabelle, int n, const std::string& suffisso);
std::string RomanoRis(int r);
// Opens a table of `larghezze.size()` columns at the table size, the first
// column flagged, on the shared cell buffers.
void ApriTabellaRis(const std::vector<int>& larghezze);
// A title row: cell 0 joined across `n` columns, on the shared buffers or
// in the table's own row.
void RigaTitoloRis(const std::string& titolo, int n);
void RigaTitoloRis(TTabellaRigaRel& tb, const std::string& titolo, int n);
// The results' tables on the table helper: at the table size, the first
// column bold.
inline constexpr TStileTabellaRel StileRis{true};
// The node has a restraint or a spring.
bool VincolatoRis(const corlin::TSefNodo& n);
bool VincolatoRis(const corlin::TSefNodoMaster& n);
float LunghezzaAstaRis(const corlin::TSefInput& s, const corlin::TSefAsta& a);
// Storey and fixed lines of the model member a solver member comes from;
// false for a member the model does not name (generated links).
bool AstaModelloRis(const nubrel::TInputMovra& m, const corlin::TSefAsta& e, int& piano, std::string& fili,
                    nubrel::TAstaMovra& a, const char* separatore = ", ");
// "C.C. k" for a fixed combination, "C.C. U" + the count of user ones.
std::string EtichettaCombRis(int k, int fisse, int& utenti);

// What the results part (URelazione_Risultati.cpp) and its envelopes
// (URelazione_Risultati_Inviluppi.cpp) share.
// The check kind holds results in the calculation.
bool TipoCalcolatoRis(int tipo);
const char* NomeStatoLimiteRis(int tipo);
// The settings ask the combination after each envelope value.
bool CombinazioneNumeriRis();
// A value with its combination ("-" alone for a value that is not a number).
std::string ValoreCombRis(const char* formato, double valore, int comb);
std::string RotazioneCombRis(double valore, int comb);
// Which element families meet at each node and master node: bit 1 the
// structure above the foundation, bit 2 the foundation (members on soil or
// flagged as foundation, plates on soil, foundation nodes).
struct TFamiglieNodiRis {
    std::vector<uint8_t> nodi, master;
};
TFamiglieNodiRis FamiglieNodiRis(const corlin::TSefInput& s);
// The storey and the fixed-line text of a wall (kind 1) or plate (kind 2) group.
void DescriviGruppo2DRis(const nubrel::TInputMovra& m, const corlin::TSefPiastra& g, std::string& piano,
                         std::string& fili);
const std::array<const char*, 11>& IntestazioniPiastreRis(bool pareti);
std::string PediceRis(const std::string& simbolo, const std::string& pedice, const std::string& resto);
// The envelopes' chapters and legends.
void StampaIntroduzioneInviluppi();
void StampaLegendaInviluppiCinematismi(bool tabelle);
void StampaLegendaReazioniVincolari(bool tabelle);
void TabellaInviluppoCinematismiRis(const std::string& titolo, int tipo, int primaColonna, int larghezza);
void StampaInviluppiCinematismiSLUSLV(const nubrel::TInputMovra& m, bool tabelle);
void StampaInviluppiCinematismiSLCSLDSLO(int tipo, const nubrel::TInputMovra& m, bool tabelle);
void StampaInviluppiCinematismiSLE(const nubrel::TInputMovra& m, bool tabelle);
void StampaInviluppoReazioniRis(const nubrel::TInputMovra& m, int tipo, bool tabelle);
void StampaInviluppoReazioniSLERis(const nubrel::TInputMovra& m, bool tabelle);
void StampaInviluppoSollecitazioneRis(const nubrel::TInputMovra& m, int k, bool tabelle);
void StampaLegendaInviluppi2DRis(bool pareti, bool tabelle);
void StampaInviluppi2DRis(const nubrel::TInputMovra& m, bool pareti, int tipo, bool tabelle);
// Forgets the member envelopes read for a run (a new run reads them again).
void AzzeraInviluppiAsteRis();

} // namespace report

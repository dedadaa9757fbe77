#pragma once
// The steel joints' window: the nodes of the joint model rebuilt from the
// building and its envelopes, each with the kinds it admits and its
// joints; the tool picked acts on the node picked (design it, with the
// member forces partly or wholly restored, or delete its joints); the
// executed groups; the report and the drawings of the groups written
// beside the project's working files and listed for viewing. The joints
// are kept in the project's ".UnioniDiForza" (the formwork plans draw the
// base plates from it) and found there at the next opening.
#include <QDialog>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "modules/udf/UDF_unioni3dVar.h"

class QAction;
class QComboBox;
class QActionGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QToolBar;
class TPanel3D;

namespace udf {

class TUDFMainForm : public QDialog {
    Q_OBJECT
public:
    // d: the joint model, rebuilt from the building by the caller; the
    // window keeps a reference. The joints kept in the project's file take
    // the place of the rebuilt ones.
    explicit TUDFMainForm(TUdf_Dati& d, QWidget* parent = nullptr);

    // The tools (one down at a time) and what a pick with each does.
    enum class TStrumento { Nessuno, UnionePr, UnioneCr, VisualizzaCopie, CancellaUnione };
    void ImpostaStrumento(TStrumento s);
    TStrumento Strumento() const { return strumento_; }
    // A node picked (joint-model number) with the tool down.
    void SelezionaNodo(int32_t n);

    // The menu commands.
    void Mn_RileggiOriginaleClick();
    void Mn_AzzeraUnioniClick();
    void Mn_UscitaClick();
    // "Unico file" and "Files separati": the report, then the chooser.
    void Unicofile1Click();
    void Filesseparati1Click();
    void Mn_Visualizza_RTFClick();
    void Mn_Visualizza_DXFClick();
    // Every tool up.
    void RilasciaPulsanti();
    // Whether the tool down acts on nodes.
    bool SeFunzioneSuNodi() const;
    std::vector<std::filesystem::path> CreaRelazioneRtf(bool UnicoFile);
    std::vector<std::filesystem::path> Mn_Crea_DXFClick();
    // "Tabella Aste": the members' bill of the joint model, shown when
    // asked; its file, none when it could not be written (said).
    std::filesystem::path DistintaAste(bool FlagVisualizzaEditor);
    // Every node marked possible without a joint designed, and the purlins'
    // nodes the recognition names no kind for, each outcome said at its node.
    void ElaboraTutti();
    // Deletes the joints of the group at position i of the group list.
    void CancellaGruppo(int i);

    // Whether the joints or the joint model were changed (the project's
    // modified flag then goes up, whatever the answer on closing).
    bool Modificato() const { return dati_.FlagModifiche; }
    // Whether the joints came from the project's file.
    bool DaFileConservato() const { return conservato_; }

    QTableWidget* Nodi() const { return nodi_; }
    QListWidget* Gruppi() const { return gruppi_; }
    QGroupBox* RiquadroGruppi() const { return riquadroGruppi_; }
    QPlainTextEdit* Dettaglio() const { return dettaglio_; }
    // The node shown in 3D: its members and its welded and bolted joints'
    // symbols (welds yellow, bolts dark grey).
    ::TPanel3D* Vista() const { return vista_; }
    // The kind to design at the node shown: the first our designers cover
    // on each side, or one the engineer picks among those the node admits.
    QComboBox* SceltaTipo() const { return sceltaTipo_; }
    QStatusBar* BarraStato() const { return stato_; }
    QMenuBar* Menu() const { return menu_; }
    QToolBar* Strumenti() const { return strumenti_; }
    // The row of the table that shows node n, -1 when none.
    int RigaNodo(int32_t n) const;
    // A node where no steel joint is possible, left to the timber joints' window.
    bool SoloLegno(int32_t n) const;
    // A joint can be designed at the node: the recognition found one, or
    // the node admits a kind our designers cover (purlins lapped over a
    // beam, which the recognition does not name).
    bool Possibile(int32_t n) const;

protected:
    void done(int r) override;

private:
    // The joint model rebuilt from the building model, its joints emptied.
    void RicaricaDati(bool FlagLeggeArchivio);
    void Riempi();
    void AggiornaRiga(int riga);
    void GestioneElencoUnioniEseguite();
    void VisualizzaFrameNodo(int32_t n);
    void MostraFile(const std::string& estensione);
    std::string TestoUnioni(int32_t n) const;

    TUdf_Dati& dati_;
    bool conservato_ = false;
    TStrumento strumento_ = TStrumento::Nessuno;
    std::vector<int32_t> righe_;           // node of each table row
    std::vector<int32_t> soloLegno_;       // the nodes left to the timber joints' window, in order
    std::vector<int16_t> ListaGruppiUnioni;     // group number of each list item
    std::map<int32_t, std::vector<std::string>> esiti_; // the last outcome said at each node
    std::map<int32_t, std::map<std::string, TEnumUnioni>> scelte_; // the kinds picked per side at each node
    int32_t nodoMostrato_ = 0;

    QMenuBar* menu_ = nullptr;
    QToolBar* strumenti_ = nullptr;
    QActionGroup* gruppoStrumenti_ = nullptr;
    std::map<TStrumento, QAction*> azioni_;
    QTableWidget* nodi_ = nullptr;
    QGroupBox* riquadroGruppi_ = nullptr;
    QListWidget* gruppi_ = nullptr;
    QPlainTextEdit* dettaglio_ = nullptr;
    QComboBox* sceltaTipo_ = nullptr;
    ::TPanel3D* vista_ = nullptr;
    QStatusBar* stato_ = nullptr;
};

} // namespace udf

// The steel joints' window on a steel portal over the example building's
// materials (S275, C25/30): two HE 200 B columns 4 m high on plinths of
// 120 x 120 x 100 cm, 6 m apart, an IPE 300 beam between their heads in
// two members joined at mid-span; 150 kN and 20 kN of shear at each
// column's foot, 80 kN of shear at each beam end on a column, 50 kN·m and
// 20 kN at mid-span. Every node designed, the node given as the first
// argument (a joint-model number, 1 by default) picked; "saldata" as the
// second, the beams' joint at mid-span butt-welded; "su_colonna", the
// beam's butt weld on the column tried at node 2; "arcareccio", an IPE 120
// purlin lapped over the beam at mid-span (node 5), bolted there (5 kN
// along it, 8 kN of shear), the other nodes left undesigned ("arcareccio
// tutti": every node by "Elabora tutti"); "anima", a beam on a column's
// web (see below). The members
// are aligned as the import aligns them. The working files
// go to a temporary folder, removed on leaving.
#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "modules/udf/UDF_Elaborazione.h"
#include "modules/udf/ui/UDF_MainForm.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace {

udf::TUdf_Dati_DimenTipo Profilo(const char* nome, float h, float b, float tw, float tf, float r)
{
    udf::TUdf_Dati_DimenTipo t;
    t.Forma = 'I', t.Mater = 2, t.NumMat = 1, t.Nome = nome, t.B = b / 10, t.H = h / 10;
    t.Prof.Forma = 2, t.Prof.Nome = nome, t.Prof.H = h, t.Prof.b = b, t.Prof.tw = tw, t.Prof.tf = tf, t.Prof.r = r;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& acc = m.EditorMateriali.Generico(vantor2::TTipoMateriale::AcciaioCarpenteria, 1);
    acc.Nome = "S275", acc.fk = 2750, acc.fk2 = 4300;
    m.EditorMateriali.Cls(1).Rck = 300;
    m.EditorMateriali.Cls(1).fck = 250;
    m.GestioneNodi.MutElem(0, 1).TipoPlinto = 1;
    m.GestioneNodi.MutElem(0, 2).TipoPlinto = 1;
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "movra_unioni_acciaio_esempio";
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
    udf::TUdf_Dati d({}, dir / "portale", &m, nullptr, nullptr);
    d.Tipi = {{}, Profilo("HE 200 B", 200, 200, 9, 15, 18), Profilo("IPE 300", 300, 150, 7.1f, 10.7f, 15)};
    udf::TUdf_Dati_DimenTipoPlinto p;
    p.Tipo = 1, p.Bx = 120, p.By = 120, p.H = 100, p.NumMatCls = 1, p.NumMatAcc = 1;
    d.TipiPlinti = {{}, p};
    const auto nodo = [&](float x, float z, int16_t filo) {
        udf::TUdf_Dati_Nodo n;
        n.x = x, n.z = z, n.TipoF = 5, n.Num_Filo = filo, n.Num_NodoGlo = filo;
        const int32_t k = d.AggiungiNodo(n);
        d.AzzeraUnioneNodo(k);
        return k;
    };
    const auto asta = [&](int32_t i, int32_t f, int32_t tip, bool trave) {
        udf::TUdf_Dati_Asta a;
        a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave;
        return d.AggiungiAsta(a);
    };
    const int32_t piedeA = nodo(0, 0, 1), testaA = nodo(0, 400, 0), piedeB = nodo(600, 0, 2), testaB = nodo(600, 400, 0);
    const int32_t mezzo = nodo(300, 400, 0);
    // "anima" as second argument: HE 300 B columns, the first one in two
    // members with a node 2.5 m up, where an IPE 300 outside the portal,
    // in its plane, frames into its web (80 kN and 30 kN·m at that end).
    const bool anima = argc > 2 && std::string(argv[2]) == "anima";
    if (anima)
        d.Tipi[1] = Profilo("HE 300 B", 300, 300, 11, 19, 27);
    const int32_t medioA = anima ? nodo(0, 250, 0) : 0;
    const auto colonna = [&](int32_t a, int32_t b) {
        const int32_t c = asta(a, b, 1, false);
        for (auto* s : {&d.Asta(c).NiSoll.p, &d.Asta(c).NiSoll.n})
            s->N = -15000, s->T12 = 2000;
    };
    if (anima) {
        colonna(piedeA, medioA);
        colonna(medioA, testaA);
    } else {
        colonna(piedeA, testaA);
    }
    colonna(piedeB, testaB);
    if (anima) {
        udf::TUdf_Dati_Nodo n = d.Nodo(medioA);
        n.x = -500;
        const int32_t k = d.AggiungiNodo(n);
        d.AzzeraUnioneNodo(k);
        const int32_t a = asta(medioA, k, 2, true);
        for (auto* s : {&d.Asta(a).NiSoll.p, &d.Asta(a).NiSoll.n})
            s->T13 = 8000, s->M13 = 300000;
    }
    for (const auto& [a, b] : {std::pair{testaA, mezzo}, std::pair{mezzo, testaB}}) {
        const int32_t t = asta(a, b, 2, true);
        auto& e = d.Asta(t);
        auto& colonna = a == mezzo ? e.NfSoll : e.NiSoll;
        auto& centro = a == mezzo ? e.NiSoll : e.NfSoll;
        for (auto* s : {&colonna.p, &colonna.n})
            s->T13 = 8000;
        for (auto* s : {&centro.p, &centro.n})
            s->T13 = 2000, s->M13 = 500000;
    }
    d.MarcaNodiConUnioniPossibili();
    // "legno" as second argument: the beams turned timber, the heads left
    // to the timber joints' window.
    if (argc > 2 && std::string(argv[2]) == "legno") {
        udf::TUdf_Dati_DimenTipo l;
        l.Forma = 'R', l.Mater = 3, l.NumMat = 1, l.Nome = "Legno 12x24", l.B = 12, l.H = 24;
        d.Tipi.push_back(l);
        for (int32_t i = 1; i <= d.NumAste; ++i)
            if (d.Asta(i).ElemTrave)
                d.Asta(i).Tip = static_cast<int32_t>(d.Tipi.size() - 1);
        d.MarcaNodiConUnioniPossibili();
    }
    const bool arcareccio = argc > 2 && std::string(argv[2]) == "arcareccio";
    if (arcareccio) {
        d.Tipi.push_back(Profilo("IPE 120", 120, 64, 4.4f, 6.3f, 7));
        udf::TUdf_Dati_Nodo n = d.Nodo(mezzo);
        n.Y = 300, n.Num_Filo = 1, n.Num_NodoGlo = 1;
        const int32_t k = d.AggiungiNodo(n);
        d.AzzeraUnioneNodo(k);
        const int32_t a = asta(mezzo, k, static_cast<int32_t>(d.Tipi.size() - 1), true);
        d.Asta(a).TipoElemMetallico = 1;
        for (auto* s : {&d.Asta(a).NiSoll.p, &d.Asta(a).NiSoll.n})
            s->N = 500, s->T13 = 800;
        d.MarcaNodiConUnioniPossibili();
    }
    // The members aligned as the import aligns them: the beams' axes half
    // their depth under the nodes, the purlin's half its own above.
    d.AllineaTravi();
    d.AllineaPilastri();
    // "saldata" as second argument: the beams' joint at mid-span butt-welded.
    if (argc > 2 && std::string(argv[2]) == "saldata") {
        udf::InstallaProgettisti(d);
        d.CercAsteNodo_ElaboraSollecitazioni(mezzo, false);
        udf::TCasoUnione c;
        c.NumElem = mezzo, c.Direzione = 1, c.TipoUnione = udf::UNI_UdfCE_02, c.AstaPri1 = 1, c.AstaPri2 = 2;
        d.CalcolaCaso(c);
    }
    int r = 0;
    {
        udf::TUDFMainForm f(d);
        // "su_colonna" as second argument: at node 2 the beam's butt weld on
        // the column chosen and tried, the other nodes left undesigned.
        if (argc > 2 && std::string(argv[2]) == "su_colonna") {
            f.SelezionaNodo(2);
            f.SceltaTipo()->setCurrentIndex(
                f.SceltaTipo()->findText(QStringLiteral("Destra: CE 4 - Colonna Trave Saldatura di testa")));
            f.ImpostaStrumento(udf::TUDFMainForm::TStrumento::UnionePr);
        } else if (arcareccio && argc > 3 && std::string(argv[3]) == "tutti") {
            // "arcareccio tutti": every node by "Elabora tutti", the purlin's too.
            f.ElaboraTutti();
        } else if (arcareccio) {
            f.SelezionaNodo(mezzo);
            f.SceltaTipo()->setCurrentIndex(
                f.SceltaTipo()->findText(QStringLiteral("CE 8 - Arcareccio Bullonatura per sovrapposizione")));
            f.ImpostaStrumento(udf::TUDFMainForm::TStrumento::UnionePr);
            f.SelezionaNodo(mezzo);
        } else {
            f.ElaboraTutti();
        }
        f.SelezionaNodo(anima && argc <= 1 ? medioA : argc > 1 ? std::atoi(argv[1]) : 1);
        f.show();
        r = app.exec();
    }
    std::filesystem::remove_all(dir, ec);
    return r;
}

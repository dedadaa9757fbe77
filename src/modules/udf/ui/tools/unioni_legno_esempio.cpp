// The timber joint designer's window on the example building made of
// GL24h 12 x 24 beams and columns, 20 kN of end shear on every beam and
// 10 kN of shear at every column's foot (pinned there): every
// joint designed with its first kind, the first one picked (or the row
// given as the first argument, designed again with the kind the second
// argument picks among its own). The designer's folder is a temporary one,
// removed on leaving.
#include <QApplication>
#include <QComboBox>
#include <cstdlib>
#include <filesystem>

#include "modules/udf/ui/UDF_FinestraUnioniLegno.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    auto& gl = m.EditorMateriali.Generico(vantor2::TTipoMateriale::Legno, 1);
    gl.Nome = "GL24h";
    gl.fk = 240;
    gl.E = 115000;
    gl.PesoSpecifico = 420;
    vantor2::TSezione s;
    s.Forma = 'R';
    s.Nome = "Legno 12x24";
    s.TipoMateriale = 3;
    s.NumMateriale = 1;
    s.D[1] = 12;
    s.D[2] = 24;
    const int tipo = m.AggiungiTipologia(s);
    for (int p = 0; p <= m.DatiGenModello.StrutturaDatiGenerali.NumPiani; ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            m.GestioneAste.MutElem(p, n).Asta.Sezione = tipo;
    udf::TUdf_Dati d({}, "esempio", &m, nullptr, nullptr);
    d.ImportaSezioni();
    d.LeggeArchivio(true);
    for (int32_t i = 1; i <= d.NumAste; ++i)
        if (d.Asta(i).ElemTrave)
            d.Asta(i).NiSoll.p.T12 = d.Asta(i).NfSoll.p.T12 = 2000;
        else
            d.Asta(i).NiSoll.p.T12 = 1000;
    std::error_code ec;
    const auto dir = std::filesystem::temp_directory_path(ec) / "movra_unioni_legno_esempio";
    std::filesystem::remove_all(dir, ec);
    int r = 0;
    {
        udf::TFinestraUnioniLegno f(dir, &d, 0.8, 1.5);
        f.ProgettaTutte();
        f.Seleziona(argc > 1 ? std::atoi(argv[1]) : 0);
        if (argc > 2) {
            f.Tipo()->setCurrentIndex(std::atoi(argv[2]));
            f.Progetta();
        }
        f.show();
        r = app.exec();
    }
    std::filesystem::remove_all(dir, ec);
    return r;
}

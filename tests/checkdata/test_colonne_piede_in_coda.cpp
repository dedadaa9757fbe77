// A column record that gains its foot's deformation-capacity data on a
// rewrite (the assessment fills them after the first write) is moved to the
// end of ".Colonne"; the other records and a rewrite of the same length
// stay where they were, and any other longer rewrite is still refused.
#include <memory>

#include "platform/vantor/Errori.h"

#include "CartellaLavoro.h"

using namespace checkdata;

using ColonnePiedeInCoda = CartellaLavoro;

TEST_F(ColonnePiedeInCoda, RecordCresciutoInFondoAlFile)
{
    auto c = std::make_unique<TColonna>();
    c->Mater = MatCA;
    for (int i = 0; i < 3; ++i) {
        c->Filo = 10 + i;
        c->FileWrite(i);
    }
    const int64_t dim = Dim(".Colonne"), slot1 = Slot(".Colonne", 2), slot2 = Slot(".Colonne", 3);
    // The middle one with its foot's data: 3 × 104 bytes more, at the end.
    c->FileRead(1);
    c->Mat_CA.CapDefPiede(0).Set<float>(20, 0.0123f);
    c->FileWrite(1);
    EXPECT_EQ(Slot(".Colonne", 2), dim);
    EXPECT_EQ(Slot(".Colonne", 3), slot2);
    EXPECT_GT(Dim(".Colonne"), dim);
    const int64_t dim2 = Dim(".Colonne");
    // Rewritten again as long: in its new place.
    c->Mat_CA.CapDefPiede(0).Set<float>(20, 0.0456f);
    c->FileWrite(1);
    EXPECT_EQ(Slot(".Colonne", 2), dim);
    EXPECT_EQ(Dim(".Colonne"), dim2);
    for (int i = 0; i < 3; ++i) {
        auto l = std::make_unique<TColonna>();
        l->FileRead(i);
        EXPECT_EQ(l->Filo, 10 + i);
        EXPECT_FLOAT_EQ(l->Mat_CA.CapDefPiede(0).Get<float>(20), i == 1 ? 0.0456f : 0.0f);
    }
    EXPECT_NE(slot1, Slot(".Colonne", 2));
    // A record grown for any other reason is still refused, and the file
    // keeps what it had: the column with its foot's data rewritten as
    // composite.
    c->FileRead(1);
    c->Mat_CA.SezComp = true;
    EXPECT_THROW(c->FileWrite(1), vantor::EMovra);
    EXPECT_EQ(Dim(".Colonne"), dim2);
}

#pragma once

#include <QString>

// The throw-away PostgreSQL cluster of scripts/test, for the tests of the stores on it.
namespace TestPostgres {

// The cluster's address (QUORVALEN_TEST_POSTGRES), or empty when there is none. Where one is
// required (QUORVALEN_REQUIRE_POSTGRES, as scripts/test sets it) its absence fails the test.
QString Server();

// A database of its own for `name` on the cluster, made empty the first time that name is asked
// for, and its address. Empty (and a failure) when it cannot be made.
QString Database(const QString& name);

// Ends the connections to `database` of its feed readers (or of everyone), as a lost network or a
// restart of the database would.
void CutConnections(const QString& database, bool all = false);

} // namespace TestPostgres

// Skips a test of PostgreSQL when no cluster is there and none is required.
#define REQUIRE_TEST_POSTGRES()                                                                                        \
    do {                                                                                                               \
        if (TestPostgres::Server().isEmpty())                                                                          \
            GTEST_SKIP() << "no PostgreSQL cluster (QUORVALEN_TEST_POSTGRES); scripts/test starts one";                \
    } while (false)

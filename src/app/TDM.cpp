#include "TDM.h"

TDM::TDM(const QString& storeFile, QObject* parent) : QObject(parent), m_session(storeFile), m_lists(m_session)
{
    // Told from inside the engine's commit: the lists are read once it is over.
    m_session.setCommitted([this] { m_lists.announceSoon(); });
    connect(&m_session, &BooksSession::damaged, this, &TDM::damaged);
    connect(&m_session, &BooksSession::quickCheckFinished, this, &TDM::quickCheckFinished);
    connect(&m_lists, &ListHub::readFailed, this, &TDM::readFailed);
    connect(&m_lists, &ListHub::tablesChanged, this, &TDM::tablesChanged);
}

TDM::~TDM()
{
    m_session.waitForCheckpoint();
    m_lists.releaseAll();
}

void TDM::DataModuleCreate()
{
    OpenDataStore();
    m_session.recalculate();
    m_lists.announceChanges();
}

bool TDM::CatchUpNewDay()
{
    if (!m_session.catchUpNewDay())
        return false;
    m_lists.announceChanges();
    return true;
}

void TDM::OpenDataStore()
{
    CloseDataStore();
    m_session.open();
    m_lists.readAll();
    emit storeOpened();
}

void TDM::CloseDataStore()
{
    m_session.waitForCheckpoint(); // a restore may replace the file
    if (!m_session.isOpen())
        return;
    m_lists.releaseAll();
    m_session.close();
    emit storeClosed();
}

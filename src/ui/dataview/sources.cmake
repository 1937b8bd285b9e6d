set(DATAVIEW_SOURCES
  dataview/AbstractDataProcessor.h dataview/AbstractDataProcessor.cpp
  dataview/AbstractListDataProcessor.h
)
